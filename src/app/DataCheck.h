#pragma once
// The design-data check behind --check-data: loads every table the way start-up does
// (from the current assets root) and lists what is wrong, one problem per line: the
// loader's own errors and warnings and the cells it read as 0 (empty or no number), then
// what the tables say about each other (floor numbering, world ranges, keys one table
// gives for another's records), numbers the game cannot use (each named by table, row and
// column), and sprite and template names that no file of the assets answers.
#include <iosfwd>
#include <string>
#include <vector>

// Leaves the tables loaded. An empty list means the data is sound.
std::vector<std::string> CheckDesignData();

// Prints each problem of the tables and then of the templates (TemplateCheck.h) on its
// own line; returns the exit code: 1 with problems, else 0.
int RunDataCheck(std::ostream& out);
