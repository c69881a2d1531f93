#pragma once
// The player's grade (stored) and experience towards the next one (not kept across
// launches). Started with the game, but nothing in play changes either value.
#include "core/Singleton.h"

class GradeMgr : public Singleton<GradeMgr> {
public:
    static constexpr int DefaultMaxExp = 100;
    static constexpr int GradeMaxExp = 100;

    // Reads the stored grade (1 on a fresh install); experience starts at 0.
    void Init();
    void Clear() {}

    int CurGrade() const { return m_curGrade; }
    // Stores the grade and posts GradeChange [change, grade].
    void SetCurGrade(int value);
    int CurExp() const { return m_curExp; }
    // Reaching the next grade's experience raises the grade and keeps the excess; posts
    // ExpChange [change, experience, experience needed].
    void SetCurExp(int value);
    int MaxExp() const { return m_maxExp; }

private:
    friend class Singleton<GradeMgr>;
    GradeMgr() = default;
    static int MaxExpOf(int grade) { return grade * GradeMaxExp + DefaultMaxExp; }
    int m_curGrade = 1;
    int m_maxExp = MaxExpOf(1);
    int m_curExp = 0;
};
