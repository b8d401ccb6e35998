// Move generation. A jump leaves the cube's old cell and lands next to the
// last cube it passed, so the cubes stay in one group exactly when every
// group the old cell's removal would leave touches the landing cell. The
// groups come from one depth-first search per state (articulation points).
#include "solver/Position.h"

#include <algorithm>
#include <bit>

namespace talvo::solver {

namespace {

constexpr std::uint8_t Unvisited = 0xFF;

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
            m_cell[k] = static_cast<std::uint8_t>(cell);
            m_grid[GridOf(cell)] = static_cast<std::int8_t>(k);
            ++k;
        }
    }
    m_cubeCount = k;
    std::uint64_t digits = state.Colours;
    for (int i = 0; i < m_cubeCount; ++i) {
        m_colour[i] = static_cast<std::uint8_t>(digits % ColourBase);
        digits /= ColourBase;
    }
    AnalyseLinks();
}

int Position::CubeAt(int cell) const
{
    return m_grid[GridOf(cell)];
}

void Position::AnalyseLinks()
{
    if (m_cubeCount == 0)
        return;
    constexpr int Step[4] = {-Width, Width, -1, 1};
    m_disc.fill(Unvisited);
    m_childCount.fill(0);
    std::array<std::uint8_t, MaxCubes> nextStep{};
    std::array<std::int8_t, MaxCubes> stack{};
    int depth = 0;
    std::uint8_t time = 0;

    m_parent[0] = -1;
    m_disc[0] = m_low[0] = time++;
    stack[depth++] = 0;
    while (depth > 0) {
        const int v = stack[depth - 1];
        if (nextStep[v] < 4) {
            const int u = m_grid[GridOf(m_cell[v]) + Step[nextStep[v]++]];
            if (u < 0)
                continue;
            if (m_disc[u] == Unvisited) {
                m_parent[u] = static_cast<std::int8_t>(v);
                m_disc[u] = m_low[u] = time++;
                m_children[v][m_childCount[v]++] = static_cast<std::int8_t>(u);
                stack[depth++] = static_cast<std::int8_t>(u);
            } else if (u != m_parent[v]) {
                m_low[v] = std::min(m_low[v], m_disc[u]);
            }
            continue;
        }
        --depth;
        m_end[v] = time;
        if (m_parent[v] >= 0)
            m_low[m_parent[v]] = std::min(m_low[m_parent[v]], m_low[v]);
    }

    for (int v = 0; v < m_cubeCount; ++v) {
        if (m_parent[v] < 0) {
            m_pieces[v] = m_childCount[v];
            continue;
        }
        int cut = 0;
        for (int i = 0; i < m_childCount[v]; ++i)
            cut += m_low[m_children[v][i]] >= m_disc[v] ? 1 : 0;
        m_pieces[v] = static_cast<std::uint8_t>(cut + 1);
    }
}

// The group that `cube` falls into when `cut` leaves: the subtree of a child
// that nothing below links back past `cut`, or -1 for everything else.
int Position::ComponentOf(int cut, int cube) const
{
    for (int i = 0; i < m_childCount[cut]; ++i) {
        const int child = m_children[cut][i];
        if (m_disc[child] <= m_disc[cube] && m_disc[cube] < m_end[child])
            return (m_parent[cut] < 0 || m_low[child] >= m_disc[cut]) ? child : -1;
    }
    return -1;
}

bool Position::KeepsTogether(int cube, int landing) const
{
    if (m_pieces[cube] <= 1)
        return true;
    constexpr int Step[4] = {-Width, Width, -1, 1};
    std::array<int, 4> touched{};
    int count = 0;
    for (const int step : Step) {
        const int u = m_grid[landing + step];
        if (u < 0)
            continue;
        const int group = ComponentOf(cube, u);
        if (std::find(touched.begin(), touched.begin() + count, group) == touched.begin() + count)
            touched[count++] = group;
    }
    return count == m_pieces[cube];
}

int Position::LegalMoves(std::array<Move, MaxMoves> &moves) const
{
    constexpr int Step[4] = {-Width, Width, -1, 1};
    int count = 0;
    for (int k = 0; k < m_cubeCount; ++k) {
        const int from = GridOf(m_cell[k]);
        for (const int step : Step) {
            int at = from + step;
            if (m_grid[at] < 0)
                continue; // nothing to jump over
            while (m_grid[at] >= 0)
                at += step;
            if (m_grid[at] == Wall || !KeepsTogether(k, at))
                continue;
            moves[count++] = {m_cell[k], static_cast<std::uint8_t>(CellOfGrid(at))};
        }
    }
    return count;
}

PackedState Position::Apply(int cube, int to) const
{
    const int from = m_cell[cube];
    PackedState next = m_state;
    next.Clear(from);
    next.Set(to);
    const int rank = m_state.CountBefore(to) - (from < to ? 1 : 0);
    next.Colours = MoveColourDigit(m_state.Colours, cube, rank, m_colour[cube]);
    return next;
}

} // namespace talvo::solver
