#pragma once
// A score and the stored best score. Never started in play.
#include "core/Singleton.h"

class ScoreMgr : public Singleton<ScoreMgr> {
public:
    void Init();
    void Clear() {}

    int Score() const { return m_score; }
    // Posts ScoreChange [change, score].
    void SetScore(int value);
    int BestScore() const { return m_bestScore; }
    // Stored under "BestScore"; posts TaskValueChange [BestScore].
    void SetBestScore(int value);

private:
    friend class Singleton<ScoreMgr>;
    ScoreMgr() = default;
    int m_score = 0;
    int m_bestScore = 0;
};
