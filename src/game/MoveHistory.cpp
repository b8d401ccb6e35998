// The undo list: a vector with a cursor.
#include "game/MoveHistory.h"

namespace talvo {

MoveHistory::MoveHistory()
{
    m_moves.reserve(ReservedMoves);
}

void MoveHistory::Record(const Jump &move, bool solved)
{
    // resize() to a smaller size keeps the capacity.
    m_moves.resize(m_done);
    m_moves.push_back({move, solved});
    ++m_done;
}

void MoveHistory::Clear()
{
    m_moves.clear();
    m_done = 0;
}

const MoveHistory::Entry *MoveHistory::LastDone() const
{
    return m_done > 0 ? &m_moves[m_done - 1] : nullptr;
}

const MoveHistory::Entry *MoveHistory::NextUndone() const
{
    return m_done < m_moves.size() ? &m_moves[m_done] : nullptr;
}

void MoveHistory::StepBack()
{
    if (m_done > 0)
        --m_done;
}

void MoveHistory::StepForward()
{
    if (m_done < m_moves.size())
        ++m_done;
}

} // namespace talvo
