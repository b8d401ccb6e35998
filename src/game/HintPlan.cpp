// The boards along a plan, to recognise where on it the player stands.
#include "game/HintPlan.h"

namespace talvo {

void HintPlan::Set(int levelType, const Board &start, const std::vector<Jump> &moves)
{
    m_levelType = levelType;
    m_moves = moves;
    m_boards.clear();
    m_boards.reserve(moves.size());
    Board board = start;
    for (const Jump &move : moves) {
        m_boards.push_back(board);
        ApplyJump(board, move);
    }
}

void HintPlan::Clear()
{
    m_levelType = 0;
    m_boards.clear();
    m_moves.clear();
}

std::optional<Jump> HintPlan::NextFor(int levelType, const Board &now) const
{
    if (levelType != m_levelType)
        return std::nullopt;
    // The latest match: a plan never passes a board twice, but should it,
    // the later step is the nearer end.
    for (std::size_t k = m_boards.size(); k-- > 0;)
        if (m_boards[k] == now)
            return m_moves[k];
    return std::nullopt;
}

} // namespace talvo
