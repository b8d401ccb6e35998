// Move generation. A jump leaves the cube's old cell and lands next to the
// last cube it passed, so the cubes stay in one group exactly when every
// group the old cell's removal would leave touches the landing cell. The
// groups come from one depth-first search per state (articulation points).
#include "Position.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace talvo::solver {

namespace {

// Discovery numbers start at 1, so the zeroed array marks every cube new.
constexpr std::uint8_t Unvisited = 0;

// The base-5 digits of every number below 5^4, lowest first: the colours
// are read four cubes to a division.
struct ColourQuads {
    static constexpr int Base = static_cast<int>(Pow5.Value[ColourQuad]);
    std::array<std::array<std::uint8_t, ColourQuad>, Base> Digits{};
    constexpr ColourQuads()
    {
        for (int n = 0; n < Base; ++n)
            for (int d = 0; d < ColourQuad; ++d)
                Digits[n][d] = static_cast<std::uint8_t>(n / Pow5.Value[d] % ColourBase);
    }
};
constexpr ColourQuads Quads{};

} // namespace

// The grid of a board without cubes, copied at the start of every position.
const Position::Grid Position::EmptyGrid = [] {
    Grid grid{};
    grid.fill(Wall);
    for (int cell = 0; cell < RegionCells; ++cell)
        grid[GridOf(cell)] = Empty;
    return grid;
}();

Position::Position(const PackedState &state)
    : m_state(state)
    , m_grid(EmptyGrid)
{
    int k = 0;
    for (int w = 0; w < 3; ++w) {
        for (std::uint64_t bits = state.Occupied[w]; bits != 0; bits &= bits - 1) {
            const int cell = w * 64 + std::countr_zero(bits);
            const Place place = Places[cell];
            m_cell[k] = static_cast<std::uint8_t>(cell);
            m_row[k] = place.Row;
            m_col[k] = place.Col;
            m_at[k] = place.At;
            m_rowLine[place.Row] |= 2U << place.Col;
            m_colLine[place.Col] |= 2U << place.Row;
            m_grid[place.At] = static_cast<std::int8_t>(k);
            ++k;
        }
    }
    m_cubeCount = k;
    std::uint64_t digits = state.Colours;
    for (int i = 0; i < m_cubeCount; i += ColourQuad) {
        std::memcpy(&m_colour[i], Quads.Digits[digits % ColourQuads::Base].data(), ColourQuad);
        digits /= ColourQuads::Base;
    }
    if (m_cubeCount > 0)
        Visit<true>(0, -1);
}

// Tarjan's low-link search; the recursion is at most one level per cube.
// The root, which no parent holds, is its own instance: every other cube
// then skips the root's tests.
template <bool Root>
void Position::Visit(int cube, int parent)
{
    const std::uint8_t disc = m_time++;
    m_disc[cube] = disc;
    std::uint8_t low = disc;
    std::uint8_t pieces = Root ? 0 : 1;
    int children = 0;
    const int at = m_at[cube];
    const auto follow = [&](int u) {
        if (u < 0 || u == parent)
            return;
        if (m_disc[u] != Unvisited) {
            low = std::min(low, m_disc[u]);
            return;
        }
        Visit<false>(u, cube);
        low = std::min(low, m_low[u]);
        const bool apart = Root || m_low[u] >= disc;
        const auto piece = static_cast<std::uint8_t>(apart ? 2U << children : 1U);
        m_childDisc[cube][children] = m_disc[u];
        m_childPiece[cube][children++] = piece;
        pieces |= piece;
    };
    follow(m_grid[at - Width]);
    follow(m_grid[at + Width]);
    follow(m_grid[at - 1]);
    follow(m_grid[at + 1]);
    m_low[cube] = low;
    m_end[cube] = m_time;
    m_childCount[cube] = static_cast<std::uint8_t>(children);
    m_pieces[cube] = pieces;
}

// The bit of the group that `cube` falls into when `cut` leaves.
std::uint8_t Position::PieceOf(int cut, int cube) const
{
    const std::uint8_t disc = m_disc[cube];
    if (disc < m_disc[cut] || disc >= m_end[cut])
        return 1;
    int i = m_childCount[cut] - 1;
    while (m_childDisc[cut][i] > disc)
        --i;
    return m_childPiece[cut][i];
}

// The passed cubes lie in one group, next to the landing cell from behind:
// the other groups must touch it from the other three sides.
template <int Step>
bool Position::KeepsTogether(int cube, int landing) const
{
    constexpr int Side = Step == 1 || Step == -1 ? Width : 1;
    const std::array<int, 3> others{m_grid[landing + Step], m_grid[landing + Side], m_grid[landing - Side]};
    if ((others[0] & others[1] & others[2]) < 0)
        return false; // all three are empty or wall
    return TouchesAll(cube, m_grid[landing - Step], others);
}

// Inline: it runs for most jumps of a cut cube, and does little.
inline bool Position::TouchesAll(int cube, int passed, const std::array<int, 3> &others) const
{
    std::uint8_t touched = PieceOf(cube, passed);
    for (const int u : others)
        if (u >= 0)
            touched |= PieceOf(cube, u);
    return touched == m_pieces[cube];
}

// The cubes next to a cube along a line come from its line's bits: read
// away from bit 0 they end at the first clear bit, read towards it at the
// latest at bit 0.
template <int D>
int Position::AddJump(const Site &site, std::array<Move, MaxMoves> &moves, int count) const
{
    constexpr bool AlongCol = D < 2;
    constexpr bool Back = D % 2 == 0;
    constexpr int GridStep = (AlongCol ? Width : 1) * (Back ? -1 : 1);
    constexpr int CellStep = (AlongCol ? RegionCols : 1) * (Back ? -1 : 1);
    const int at = AlongCol ? site.Row : site.Col;
    const std::uint32_t line = AlongCol ? site.ColLine : site.RowLine;
    if (((line >> (Back ? at : at + 2)) & 1U) == 0)
        return count; // nothing to jump over: one bit, before counting the run
    const int passed = Back ? std::countl_one(line << (31 - at)) : std::countr_one(line >> (at + 2));
    const int room = Back ? at : (AlongCol ? RegionRows : RegionCols) - 1 - at;
    if (passed >= room)
        return count; // no cell to land on
    if (site.MayCut && !KeepsTogether<GridStep>(site.Cube, site.At + GridStep * (passed + 1)))
        return count;
    moves[count] = {static_cast<std::uint8_t>(site.Cell),
                    static_cast<std::uint8_t>(site.Cell + CellStep * (passed + 1))};
    return count + 1;
}

int Position::LegalMoves(std::array<Move, MaxMoves> &moves) const
{
    int count = 0;
    for (int k = 0; k < m_cubeCount; ++k) {
        const std::uint8_t pieces = m_pieces[k];
        const Site site{k, m_cell[k], m_at[k], m_row[k], m_col[k], m_rowLine[m_row[k]], m_colLine[m_col[k]],
                        (pieces & (pieces - 1)) != 0};
        count = AddJump<0>(site, moves, count);
        count = AddJump<1>(site, moves, count);
        count = AddJump<2>(site, moves, count);
        count = AddJump<3>(site, moves, count);
    }
    return count;
}

PackedState Position::Apply(int cube, int to) const
{
    const int from = m_cell[cube];
    PackedState next = m_state;
    next.Clear(from);
    next.Set(to);
    // The cubes stand in scan order: the landing rank counts the others
    // before the landing cell.
    const auto cells = m_cell.begin();
    const auto before = std::lower_bound(cells, cells + m_cubeCount, to) - cells;
    const int rank = static_cast<int>(before) - (from < to ? 1 : 0);
    next.Colours = MoveColourDigit(m_state.Colours, cube, rank, m_colour[cube]);
    return next;
}

} // namespace talvo::solver
