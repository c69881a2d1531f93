#pragma once
// What a page offers besides the clipboard for carrying text in and out of the game: a
// file the browser downloads, and a text field over the game that a player types or
// pastes into with the phone's own keyboard and menus (the page cannot read the clipboard
// without a permission many players refuse). Elsewhere neither exists: a desktop player
// has the clipboard and the command line.
#include <functional>
#include <optional>
#include <string>

namespace engine {

class TextExchange {
public:
    static bool CanDownload();
    // Offers the text as a file of that name; false, with why, when it could not.
    static bool Download(const std::string& fileName, const std::string& text, std::string& why);

    static bool CanEnterText();
    // Shows the field with the prompt; done gets what the player entered, or nothing when
    // they cancelled. Called once (in a page, on a later turn of the main thread).
    static void EnterText(const std::string& prompt, std::function<void(std::optional<std::string>)> done);
};

}  // namespace engine
