/*
 * Parses a script into a list of commands and plays it against the running scene as pointer input,
 * key presses and checks. Parse refuses the whole script at the first malformed line, so playback
 * starts from commands whose form has been checked. Frame first carries on the press, drag, hold
 * or wait that an earlier command left going; once none is left it hands commands to Run until one
 * needs a later frame or fails. Paths are looked up when a command runs, so a script may name
 * objects that appear later.
 */
#include "app/ScriptPlayer.h"

#include <deque>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/controls/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/ScreenRect.h"

namespace {

// The next word from pos on: a run of non-blank characters, or a text in double quotes
// (for paths whose object names hold spaces, such as "BG/Text (2)"). pos ends after it.
bool NextWord(const std::string& line, std::size_t& pos, std::string& word) {
    // An opening quote with no closing one is no error: the word then runs to the next blank,
    // quote included. A closing quote ends the word even when no blank follows, so "a b"c gives
    // the two words a b and c.
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return false;
    if (line[pos] == '"') {
        std::size_t close = line.find('"', pos + 1);
        if (close != std::string::npos) {
            word = line.substr(pos + 1, close - pos - 1);
            pos = close + 1;
            return true;
        }
    }
    std::size_t end = line.find_first_of(" \t", pos);
    if (end == std::string::npos) end = line.size();
    word = line.substr(pos, end - pos);
    pos = end;
    return true;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    std::size_t pos = 0;
    for (std::string s; NextWord(line, pos, s);) w.push_back(s);
    return w;
}

// stod stops at the first character it cannot use: for 12px it returns 12 with used at 2 of 4, and
// the length test refuses it. It also reads inf and nan, which isfinite refuses, and throws for
// words that are no number.
bool Number(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

// Points far outside the view or waits of centuries are mistakes; kept in bounds they
// stay exact as floats and cannot carry an infinity into the camera or the frame count.
constexpr double kMaxCoordinate = 100000;
constexpr double kMaxSeconds = 1e6;

bool Coordinate(const std::string& s, double& out) { return Number(s, out) && std::fabs(out) <= kMaxCoordinate; }
bool Seconds(const std::string& s, double& out) { return Number(s, out) && out >= 0 && out <= kMaxSeconds; }

// The rest of the line after the first n words.
std::string After(const std::string& line, int n) {
    // The remainder is taken raw: inner and trailing blanks and quotes stay as written, so a file
    // name with spaces needs no quotes after shot.
    std::size_t pos = 0;
    std::string word;
    for (int i = 0; i < n; ++i)
        if (!NextWord(line, pos, word)) return "";
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::optional<ScriptPlayer> ScriptPlayer::Parse(const std::string& text, std::string& error) {
    ScriptPlayer p;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        // getline removes the line feed alone; the carriage return of a Windows line end would
        // otherwise stick to the last word and spoil comparisons.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        auto w = Words(raw);
        if (w.empty() || w[0][0] == '#') continue;
        Command c;
        c.line = lineNo;
        c.source = raw.substr(raw.find_first_not_of(" \t"));
        auto bad = [&](const std::string& why) {
            error = fmt::format("line {}: {}: {}", lineNo, c.source, why);
            return std::nullopt;
        };
        double x = 0, y = 0, x2 = 0, y2 = 0, s = 0;
        // Three words count as a point if both numbers are valid, two as a path, and any other tap
        // is an error. An unquoted path with a space, as in tap BG/Text (2), is therefore refused.
        if (w[0] == "tap" && w.size() == 3 && Coordinate(w[1], x) && Coordinate(w[2], y)) {
            c.kind = Command::Kind::TapPoint;
            c.a = {static_cast<float>(x), static_cast<float>(y)};
        } else if (w[0] == "tap" && w.size() == 2) {
            c.kind = Command::Kind::TapPath;
            c.path = w[1];
        } else if (w[0] == "tap") {
            return bad("tap takes a path, or x and y (each within 100000)");
        } else if (w[0] == "drag") {
            if (w.size() != 6 || !Coordinate(w[1], x) || !Coordinate(w[2], y) || !Coordinate(w[3], x2) ||
                !Coordinate(w[4], y2) || !Seconds(w[5], s))
                return bad("drag takes x1 y1 x2 y2 (each within 100000) and the seconds it lasts");
            c.kind = Command::Kind::Drag;
            c.a = {static_cast<float>(x), static_cast<float>(y)};
            c.b = {static_cast<float>(x2), static_cast<float>(y2)};
            c.seconds = s;
        } else if (w[0] == "hold") {
            if (w.size() != 3 || !Seconds(w[2], s)) return bad("hold takes a path and the seconds to hold it");
            c.kind = Command::Kind::Hold;
            c.path = w[1];
            c.seconds = s;
        } else if (w[0] == "back") {
            if (w.size() != 1) return bad("back takes nothing");
            c.kind = Command::Kind::Back;
        } else if (w[0] == "wait") {
            if (w.size() != 2 || !Seconds(w[1], s)) return bad("wait takes the seconds to wait (at most 1000000)");
            c.kind = Command::Kind::Wait;
            c.seconds = s;
        } else if (w[0] == "focus") {
            if (w.size() != 2 || (w[1] != "lost" && w[1] != "gained")) return bad("focus is lost or gained");
            c.kind = Command::Kind::Focus;
            c.flag = w[1] == "gained";
        } else if (w[0] == "shot") {
            if (w.size() < 2) return bad("shot takes a file");
            c.kind = Command::Kind::Shot;
            c.path = After(raw, 1);
        } else if (w[0] == "clipboard") {
            if (w.size() < 3 || (w[1] != "text" && w[1] != "from" && w[1] != "to"))
                return bad("clipboard takes text TEXT, from FILE or to FILE");
            // The fields have their own use here: text holds the mode word, path the text to put
            // or the file name. File names are not unescaped, as a backslash before an n may
            // belong to them.
            c.kind = Command::Kind::Clipboard;
            c.text = w[1];
            c.path = w[1] == "text" ? Unescape(After(raw, 2)) : After(raw, 2);
        } else if (w[0] == "expect") {
            if (w.size() == 3 && (w[2] == "active" || w[2] == "inactive")) {
                c.kind = Command::Kind::ExpectActive;
                c.path = w[1];
                c.flag = w[2] == "active";
            } else if (w.size() == 4 && w[2] == "apart") {
                c.kind = Command::Kind::ExpectApart;
                c.path = w[1];
                // The second path travels in text, as Command has one path field; Run reads it
                // from there.
                c.text = w[3];
            } else if (w.size() >= 3 && w[2] == "text") {
                c.kind = Command::Kind::ExpectText;
                c.path = w[1];
                c.text = Unescape(After(raw, 3));
            } else {
                return bad("expect takes a path and active, inactive, text TEXT or apart PATH");
            }
        } else {
            return bad("unknown command");
        }
        p.commands_.push_back(std::move(c));
    }
    return p;
}

std::optional<ScriptPlayer> ScriptPlayer::Load(const std::string& file, std::string& error) {
    // A folder opens as an empty stream on some systems: it would run as an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = fmt::format("{} is a folder, not a script", file);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}", file);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error);
}

std::string ScriptPlayer::Position() const {
    if (next_ == 0 || next_ > commands_.size()) return "the start";
    const Command& c = commands_[next_ - 1];
    return fmt::format("line {}: {}", c.line, c.source);
}

// The script's y runs down and the screen's runs up, so y is flipped; each axis is scaled on its
// own. With the 1080 x 1920 view on a 540 x 960 screen, (100, 120) becomes x = 100 * 540 / 1080 =
// 50 and y = (1920 - 120) * 960 / 1920 = 900.
engine::Vec2 ScriptPlayer::FromView(engine::Vec2 p) {
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    return {p.x * w / engine::Canvas::REFERENCE_WIDTH, (engine::Canvas::REFERENCE_HEIGHT - p.y) * h / engine::Canvas::REFERENCE_HEIGHT};
}

namespace {

// One path segment: a child name, with "#N" picking the N-th child of that name.
std::pair<std::string_view, std::size_t> Segment(std::string_view s) {
    // The last # divides name and number: Coin#2 gives Coin and 2, while Coin and Coin#0 both give
    // 1. With nothing or a non-digit after it, the # belongs to the name. The returned view points
    // into the caller's text, which has to outlive it.
    std::size_t hash = s.rfind('#');
    if (hash == std::string_view::npos || hash + 1 >= s.size()) return {s, 1};
    std::size_t n = 0;
    for (char ch : s.substr(hash + 1)) {
        if (ch < '0' || ch > '9') return {s, 1};
        n = n * 10 + static_cast<std::size_t>(ch - '0');
    }
    return {s.substr(0, hash), n == 0 ? 1 : n};
}

engine::SceneObject* Below(engine::SceneObject* from, std::string_view rest) {
    while (from && !rest.empty()) {
        std::size_t slash = rest.find('/');
        auto [name, nth] = Segment(rest.substr(0, slash));
        engine::SceneObject* next = nullptr;
        // nth is lowered just for children whose name matches, since && skips --nth for the
        // others. For Row#2 the first Row takes it from 2 to 1 and the second to 0, which is the
        // hit.
        for (auto& c : from->Children())
            if (c->Name() == name && --nth == 0) {
                next = c.get();
                break;
            }
        from = next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return from;
}

}  // namespace

// Searches breadth-first for the first segment and leaves the rest to Below. The first hit
// decides: if the rest is not found under it, the result is null and later objects of that name
// are not tried. Inactive objects are not filtered out, so callers check that themselves.
engine::SceneObject* ScriptPlayer::Find(const std::string& path) {
    std::string_view p = path;
    std::size_t slash = p.find('/');
    auto [first, nth] = Segment(p.substr(0, slash));
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
    // The first name may be any object of the scene, nearest the roots first.
    std::deque<engine::SceneObject*> queue;
    for (auto& r : engine::Scene::Current().Roots()) queue.push_back(r.get());
    while (!queue.empty()) {
        engine::SceneObject* o = queue.front();
        queue.pop_front();
        if (o->Name() == first && --nth == 0) return Below(o, rest);
        for (auto& c : o->Children()) queue.push_back(c.get());
    }
    return nullptr;
}

std::optional<engine::Vec2> ScriptPlayer::CentreOf(const std::string& path, std::string& why) {
    engine::Scene& scene = engine::Scene::Current();
    // Laid out afresh so that the rectangles read below take in changes made since the last
    // layout, perhaps earlier in this frame.
    engine::Layout::Run(scene);
    engine::SceneObject* o = Find(path);
    if (!o) {
        why = "there is no such object";
        return std::nullopt;
    }
    if (!o->ActiveInHierarchy()) {
        why = "it is not active";
        return std::nullopt;
    }
    engine::Mat4 world = o->WorldMatrix();
    engine::Vec3 centre = world.Translation();
    if (const auto* rt = engine::RectTransform::Of(o)) {
        engine::Vec2 c = rt->LocalRect().Center();
        centre = world.TransformPoint({c.x, c.y, 0});
    }
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // Screen-space canvases go through the interface projection and need no camera. Everything
    // else, a canvas of another kind included, is projected by the main camera.
    const engine::Canvas* canvas = o->GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->IsScreenSpace()) {
        engine::Vec3 p = engine::ScreenProjection::Interface(w, h).Project(centre);
        return engine::Vec2{p.x, p.y};
    }
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) {
        why = "no camera shows it";
        return std::nullopt;
    }
    engine::Vec3 p = engine::ScreenProjection::ForCamera(*cam, w, h).Project(centre);
    return engine::Vec2{p.x, p.y};
}

// Moving next_ to the end and clearing the pending states makes Finished() true as well, so a
// caller tells a failed script from a completed one by Failed().
void ScriptPlayer::Fail(const Command& c, const std::string& what) {
    failure_ = fmt::format("script line {}: {}: {}", c.line, c.source, what);
    next_ = commands_.size();
    releasePending_ = dragging_ = holding_ = false;
    waitLeft_ = 0;
}

// At most one pending state is set at a time, because a command that starts one makes Run return
// false and no further command runs until it is over.
void ScriptPlayer::Frame(double dt) {
    if (Failed()) return;
    if (releasePending_) {
        engine::Input::PointerUp(releaseAt_);
        releasePending_ = false;
        return;
    }
    if (dragging_) {
        dragElapsed_ += dt;
        // The part of the way done, capped at 1 so that a long frame cannot overshoot the end. A 1
        // second drag at dt 0.25 moves to 0.25, 0.5, 0.75 and 1 and is released in the fourth
        // frame after the press. A time of 0 goes straight to the end.
        double f = dragTime_ > 0 ? std::min(1.0, dragElapsed_ / dragTime_) : 1.0;
        engine::Vec2 p = dragFrom_ + (dragTo_ - dragFrom_) * static_cast<float>(f);
        engine::Input::PointerMove(p);
        if (f >= 1) {
            engine::Input::PointerUp(p);
            dragging_ = false;
        }
        return;
    }
    if (holding_) {
        holdLeft_ -= dt;
        // The margin absorbs rounding: taking 0.1 from 1 ten times leaves about 1.4e-16 instead of
        // 0, and a plain test against 0 would hold for an eleventh frame.
        if (holdLeft_ > 1e-9) return;
        engine::Input::PointerUp(holdAt_);
        holding_ = false;
        return;
    }
    if (waitLeft_ > 0) {
        waitLeft_ -= dt;
        if (waitLeft_ > 1e-9) return;
        // Clears a remainder below the margin, which would keep busy() true and Finished() false.
        // Unlike a tap, drag or hold, a wait that ends lets the next command run in the same
        // frame.
        waitLeft_ = 0;
    }
    while (next_ < commands_.size() && !Failed()) {
        // next_ moves on before the command runs, so one that needs later frames is not started
        // twice and Position() can name it.
        const Command& c = commands_[next_++];
        if (!Run(c)) return;
    }
}

// True lets Frame go on with the next command at once. False means that something was started for
// later frames, or that Fail was called.
bool ScriptPlayer::Run(const Command& c) {
    using K = Command::Kind;
    switch (c.kind) {
        case K::TapPath:
        case K::TapPoint: {
            engine::Vec2 at;
            if (c.kind == K::TapPoint) {
                at = FromView(c.a);
            } else {
                std::string why;
                auto centre = CentreOf(c.path, why);
                if (!centre) {
                    Fail(c, why);
                    return false;
                }
                at = *centre;
            }
            engine::Input::PointerDown(at);
            releasePending_ = true;
            // The release uses the stored point, so it lands where the press did even if the
            // object has moved by the next frame.
            releaseAt_ = at;
            return false;
        }
        case K::Hold: {
            std::string why;
            auto centre = CentreOf(c.path, why);
            if (!centre) {
                Fail(c, why);
                return false;
            }
            holdAt_ = *centre;
            holdLeft_ = c.seconds;
            holding_ = true;
            engine::Input::PointerDown(holdAt_);
            return false;
        }
        case K::Drag:
            dragFrom_ = FromView(c.a);
            dragTo_ = FromView(c.b);
            dragTime_ = c.seconds;
            dragElapsed_ = 0;
            dragging_ = true;
            engine::Input::PointerDown(dragFrom_);
            return false;
        case K::Back:
            engine::Input::Back();
            return false;  // the key's frame: the next command waits for the one after
        case K::Wait:
            waitLeft_ = c.seconds;
            return c.seconds <= 0;
        case K::Focus:
            if (focus_) focus_(c.flag);
            return true;
        case K::Shot: {
            std::string error;
            // Any text in error fails the command, whatever the callback returned; one that
            // returns false without a reason gets a general message.
            if (!shot_) error = "screenshots are not available";
            else if (!shot_(c.path, error) && error.empty()) error = "the screenshot failed";
            if (!error.empty()) {
                Fail(c, error);
                return false;
            }
            return true;
        }
        case K::Clipboard: return RunClipboard(c);
        case K::ExpectActive: {
            engine::SceneObject* o = Find(c.path);
            if (!o) {
                Fail(c, "found no such object");
                return false;
            }
            bool active = o->ActiveInHierarchy();
            if (active != c.flag) {
                Fail(c, active ? "found it active" : "found it inactive");
                return false;
            }
            return true;
        }
        case K::ExpectApart: {
            engine::Layout::Run(engine::Scene::Current());
            std::optional<engine::Rect> rects[2];
            const std::string* paths[2] = {&c.path, &c.text};
            for (int i = 0; i < 2; ++i) {
                engine::SceneObject* o = Find(*paths[i]);
                if (!o || !o->ActiveInHierarchy()) {
                    Fail(c, fmt::format("found {} {}", *paths[i], o ? "inactive" : "missing"));
                    return false;
                }
                rects[i] = ScreenRectOf(o);
                if (!rects[i]) {
                    Fail(c, fmt::format("found no place on the screen for {}", *paths[i]));
                    return false;
                }
            }
            // Both sides of the shared area must be positive to count as an overlap. Rectangles
            // from x 0 to 100 and 90 to 200, both with y 0 to 50, overlap by 10 x 50 and fail; if
            // the second starts at 100, they touch and pass.
            const engine::Rect both = engine::Rect::Intersect(*rects[0], *rects[1]);
            if (both.width > 0 && both.height > 0) {
                Fail(c, fmt::format("found them overlapping by {:.0f} x {:.0f} pixels", both.width, both.height));
                return false;
            }
            return true;
        }
        case K::ExpectText: {
            engine::SceneObject* o = Find(c.path);
            auto* label = o ? o->GetComponent<engine::Text>() : nullptr;
            if (!label) {
                Fail(c, o ? "found an object without a label" : "found no such object");
                return false;
            }
            if (label->text != c.text) {
                Fail(c, fmt::format("found the text \"{}\"", label->text));
                return false;
            }
            return true;
        }
    }
    return true;
}

bool ScriptPlayer::RunClipboard(const Command& c) {
    if (c.text == "text") {
        engine::Clipboard::SetText(c.path, [](const engine::ClipboardResult&) {});
        return true;
    }
    if (c.text == "from") {
        std::ifstream in(c.path, std::ios::binary);
        std::stringstream ss;
        if (!in || !(ss << in.rdbuf())) {
            Fail(c, "cannot read the file");
            return false;
        }
        engine::Clipboard::SetText(ss.str(), [](const engine::ClipboardResult&) {});
        return true;
    }
    // A desktop window's and the memory's clipboards answer at once.
    std::optional<engine::ClipboardResult> got;
    engine::Clipboard::RequestText([&got](const engine::ClipboardResult& r) { got = r; });
    // got is still empty if no answer came before RequestText returned, and that fails the command
    // as well.
    if (!got || !got->ok) {
        Fail(c, got ? got->why : "the clipboard did not answer");
        return false;
    }
    std::ofstream out(c.path, std::ios::binary);
    // The flush brings a write error to light here; left to the destructor of out it would go
    // unnoticed.
    if (!(out << got->text) || !out.flush()) {
        Fail(c, "cannot write the file");
        return false;
    }
    return true;
}
