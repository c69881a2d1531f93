/*
 * Tracks the grade and the experience towards the next one. Only the grade is saved; experience
 * starts at 0 on each Init.
 */
#include "features/GradeMgr.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SaveLimits.h"
#include "core/Send.h"

void GradeMgr::Init() {
    m_curGrade = LocalSave::GetSchemaInt(SaveKeys::Grade);
    m_maxExp = MaxExpOf(m_curGrade);
    m_curExp = 0;
}

void GradeMgr::SetCurGrade(int value) {
    int change = value - m_curGrade;
    m_curGrade = value;
    LocalSave::SetInt(SaveKeys::Grade, value);
    m_maxExp = MaxExpOf(value);
    Send::Instance().SendMsg<SendType::GradeChange>({change, value});
}

void GradeMgr::SetCurExp(int value) {
    int before = m_curExp;
    if (value >= m_maxExp && m_curGrade < SaveLimits::MAX_GRADE) {
        // Subtracted before SetCurGrade replaces m_maxExp: with a maximum of 100, a value of 130
        // enters the next grade with 30.
        value -= m_maxExp;
        SetCurGrade(m_curGrade + 1);
    }
    m_curExp = value;
    Send::Instance().SendMsg<SendType::ExpChange>({value - before, value, m_maxExp});
}
