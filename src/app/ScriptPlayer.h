#pragma once
// Scripted input (--script FILE): plays the part of a player, one command a line, so
// that the interface can be driven and checked without a person or a display.
//
//   tap PATH                     the centre of the object at that scene path
//   tap X Y                      a point of the 1080 x 1920 view, from its top left
//   drag X1 Y1 X2 Y2 SECONDS     press, move there over that long, release
//   hold PATH SECONDS            press the centre of the object, keep it pressed for that
//                                many seconds of frames, release (there)
//   back                         the back key (Escape; a phone's back key), in one frame
//   wait SECONDS
//   focus lost | focus gained
//   shot FILE                    a screenshot of the frame so far
//   clipboard text TEXT          puts TEXT on the clipboard ("\n" for a line break)
//   clipboard from FILE          puts the file's content on the clipboard
//   clipboard to FILE            writes what the clipboard holds into the file
//   expect PATH active|inactive  the object is (not) active in the hierarchy
//   expect PATH text TEXT        its label shows TEXT exactly ("\n" for a line break)
//   expect PATH apart PATH2      both are shown and their rectangles on the screen do not
//                                overlap (one does not cover the other)
// Blank lines and lines starting with "#" are skipped. A path's first name may be any
// object of the scene ("Win_ShopWindow/Root/BG/btnClose"); "Name#2" is the second of
// several objects with the same name under one parent (or in the scene, for the first).
// A tap presses in one frame and releases in the next. Commands run at the start of a
// frame, before the pointer is delivered; a failed expectation ends the script with the
// line and what was found.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class SceneObject;
}

class ScriptPlayer {
public:
    using ShotFn = std::function<bool(const std::string& file, std::string& error)>;
    using FocusFn = std::function<void(bool focus)>;

    // A script, or nothing with "line N: what is wrong" in error.
    static std::optional<ScriptPlayer> Parse(const std::string& text, std::string& error);
    static std::optional<ScriptPlayer> Load(const std::string& file, std::string& error);

    void SetShot(ShotFn shot) { shot_ = std::move(shot); }
    void SetFocus(FocusFn focus) { focus_ = std::move(focus); }

    // Plays the script's part of one frame; dt is the frame's real time.
    void Frame(double dt);
    bool Finished() const { return next_ >= commands_.size() && !busy(); }
    bool Failed() const { return !failure_.empty(); }
    // "script line 7: expect … : found …"
    const std::string& Failure() const { return failure_; }
    // The line the script stopped at, for a run that ended before the script did.
    std::string Position() const;

    // Where a view point of the reference resolution lands on the screen (y up).
    static engine::Vec2 FromView(engine::Vec2 referencePoint);
    // The screen point at the centre of the object at a scene path, or nothing.
    static std::optional<engine::Vec2> CentreOf(const std::string& path, std::string& why);
    // The object at a script path: the first name may be any object of the scene, and a
    // name followed by "#N" is the N-th of several with that name ("Floor_Toilet(Clone)#2").
    static engine::SceneObject* Find(const std::string& path);

private:
    struct Command {
        enum class Kind { TapPath, TapPoint, Drag, Hold, Back, Wait, Focus, Shot, Clipboard, ExpectActive, ExpectText, ExpectApart };
        Kind kind;
        int line = 0;
        std::string source;
        std::string path;  // object path or file
        engine::Vec2 a, b;
        double seconds = 0;
        bool flag = false;
        std::string text;
    };
    bool busy() const { return releasePending_ || dragging_ || holding_ || waitLeft_ > 0; }
    bool Run(const Command& c);  // false: the command waits for later frames
    void Fail(const Command& c, const std::string& what);
    bool RunClipboard(const Command& c);

    std::vector<Command> commands_;
    std::size_t next_ = 0;
    ShotFn shot_;
    FocusFn focus_;
    std::string failure_;
    bool releasePending_ = false;
    engine::Vec2 releaseAt_{};
    bool dragging_ = false;
    engine::Vec2 dragFrom_{}, dragTo_{};
    double dragTime_ = 0, dragElapsed_ = 0;
    double waitLeft_ = 0;
    bool holding_ = false;
    engine::Vec2 holdAt_{};
    double holdLeft_ = 0;
};
