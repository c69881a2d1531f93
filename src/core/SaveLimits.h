#pragma once
// Named bounds of stored values, used by the save schema (core/SaveSchema), which gives
// every key its usable range. The game only ever writes values inside those ranges;
// anything outside comes from an edited or damaged save and is held to the nearest usable
// value as it is read (LocalSave::GetSchemaInt, GetIntIn, GetMoney, GetStamp), with a
// warning naming the key. The key is not rewritten until its owner changes the value in
// play, so opening a save changes nothing in it. Some owners hold a value tighter than
// the schema, by the design tables: a research level to its Max, a prestige level to the
// floor's number, the hire count to the number of CEOs, the world and factory to ones the
// tables have.
namespace SaveLimits {

// Counters that grow by one now and then (minutes played, ads shown): a billion is
// centuries of play, and holding them there keeps every later increment inside an int.
inline constexpr int MAX_COUNTER = 1'000'000'000;
inline constexpr int MAX_CEO_LEVEL = 5;
// FactoryInfo::MAX_FLOOR_LEVEL, for the save schema below the economy.
inline constexpr int MAX_FLOOR_LEVEL = 25;
inline constexpr int MAX_BOOST_BACKPACK = 1'000'000;
// Nothing in play raises the grade; the bound keeps the experience it needs inside an int.
inline constexpr int MAX_GRADE = 1'000'000;

}  // namespace SaveLimits
