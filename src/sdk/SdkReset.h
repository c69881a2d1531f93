#pragma once
// Tests: puts the bundle's process-wide state back as at start (settings cache, log
// level, social events, installed services, the tip hook). Scene components go with the
// scene.
namespace VantoGames {
void ResetSdkForTests();
}
