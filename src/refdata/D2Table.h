#pragma once
// A parsed design table: rows of named text fields, in the order of the file.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One data line. Every field of the table has a value (the trimmed cell, or empty text
// when the line was shorter than the field line).
struct TableRow {
    std::string key;  // the first cell exactly as written, not trimmed
    int line = 0;     // number of the line in the file (lines of length zero not counted)
    std::shared_ptr<const std::vector<std::string>> fields;
    std::vector<std::string> values;  // one per field, in field order

    // The value of a column, or nothing when the table has no such column. When a field
    // name repeats, the last column of that name holds the value.
    const std::string* Find(std::string_view field) const {
        if (!fields) return nullptr;
        for (std::size_t i = fields->size(); i-- > 0;)
            if ((*fields)[i] == field) return &values[i];
        return nullptr;
    }
};

struct D2Table {
    std::string name;  // table name, as used in messages ("floor")
    // The trimmed field names; empty until the field line has been read.
    std::shared_ptr<const std::vector<std::string>> fields;
    std::vector<TableRow> rows;  // file order; row keys are unique
};
