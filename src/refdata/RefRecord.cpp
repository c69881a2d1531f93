/*
 * Derives a table name from a class name; one without the prefix is just lower-cased.
 */
#include "refdata/RefRecord.h"

std::string RefTableName(std::string_view className) {
    if (className.substr(0, 3) == "Ref") className.remove_prefix(3);
    std::string name(className);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}
