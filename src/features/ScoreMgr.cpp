/*
 * Keeps the current score in memory and the best score in the save; setting one never updates the
 * other.
 */
#include "features/ScoreMgr.h"

#include "core/LocalSave.h"
#include "core/Send.h"

void ScoreMgr::Init() { m_bestScore = LocalSave::GetInt(TaskType::BestScore, 0); }

void ScoreMgr::SetScore(int value) {
    int change = value - m_score;
    m_score = value;
    Send::Instance().SendMsg<SendType::ScoreChange>({change, value});
}

void ScoreMgr::SetBestScore(int value) {
    m_bestScore = value;
    // Stored before the message, so listeners reading the save find the new value.
    LocalSave::SetInt(TaskType::BestScore, value);
    Send::Instance().SendMsg<SendType::TaskValueChange>({true, TaskType::BestScore});
}
