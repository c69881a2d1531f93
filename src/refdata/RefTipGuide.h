#pragma once
// A pop-up guide to a feature. Table "refdata/tipguide", keyed by Index.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefTipGuide : public RefRecord<RefTipGuide> {
public:
    static constexpr const char* kClassName = "RefTipGuide";

    int Index = 0;                          // key: tip ID
    ::TipGuideType TipGuideType{};          // feature the tip points to
    std::string IconStr;                    // sprite name
    std::string Desc;                       // text
    ::TipGuildShowType TipGuildShowType{};  // read but not used by the tip logic
    float Time = 0;                         // seconds before the guide may first appear and between appearances

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
