#pragma once
// Counts the heap allocations of the benchmark binary: global operator new and delete are
// replaced in AllocCounter.cpp, so every allocation of the game, the standard library and
// the benchmark itself goes through the count. A frame's allocations are the difference
// of two readings around it.
#include <cstdint>

namespace alloccount {

// Allocations (calls of operator new of any form) since the process started.
std::uint64_t Allocations();
// Bytes asked for by those allocations.
std::uint64_t AllocatedBytes();

// Counts what happens between construction and Count() (or the end of its scope).
class Scope {
public:
    Scope() : start_(Allocations()), startBytes_(AllocatedBytes()) {}
    std::uint64_t Count() const { return Allocations() - start_; }
    std::uint64_t Bytes() const { return AllocatedBytes() - startBytes_; }

private:
    std::uint64_t start_, startBytes_;
};

}  // namespace alloccount
