#pragma once
// The game's options a web page's address may carry, as in "?seed=42&ads=fill%3D0.5":
// those that make sense without a command line (the random seed, the local test ad
// network's settings, the log level), each checked exactly as the command line checks
// it. A bad or unknown one changes nothing and is reported, and the game starts anyway
// (a bad value keeps what was there: the default, or the same option's earlier value).
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"

struct PageOptionNote {
    bool problem;  // a value refused (a warning), rather than a word that is no option
    std::string text;
};

// Applies the query (the address's part after "?", without it) to out.
std::vector<PageOptionNote> ApplyPageQuery(std::string_view query, Options& out);
