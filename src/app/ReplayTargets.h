#pragma once
// Commands name the objects they act on by pointer; a recording names them by keys that
// mean the same object in the next run: a floor by its design FloorID, a factory by its
// ID, research, CEOs, missions, achievements and tips by their place in their manager's
// lists, a shop item by its item ID. -1 is no object.
#include <cstdint>
#include <string>

#include "features/CommandJournal.h"

std::int64_t TargetKey(commands::CommandKind kind, const void* target);
// Runs the recorded command on this run's objects; false with the reason when its
// object is not there.
bool IssueCommand(commands::CommandKind kind, std::int64_t target, std::int64_t number, double amount,
                  std::string& error);
