#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests observe the log through captures; keep the console readable.
    engine::Log::SetStderrEnabled(false);
    return RUN_ALL_TESTS();
}
