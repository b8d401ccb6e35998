// A cheapest way of one cube moves each axis it must change once when that
// axis is two or more places off, and twice, through any place two or more
// from both ends, when it is one off; the per-cube count charges exactly
// those jumps. The charge looks only at such ways, so it holds for a set of
// runs only when the runs cannot be reached within the count at all.
#include "solver/SupportCharge.h"

#include "solver/Heuristic.h"
#include "solver/SubsetSize.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace talvo::solver {

namespace {

constexpr std::size_t FillSlots = 4096; // per colour
constexpr int None = 1000;

void Add(CellSet &cells, int cell)
{
    cells[static_cast<std::size_t>(cell >> 6)] |= std::uint64_t{1} << (cell & 63);
}

bool Has(const CellSet &cells, int cell)
{
    return (cells[static_cast<std::size_t>(cell >> 6)] >> (cell & 63)) & 1U;
}

// The places along one axis where a cheapest way from `from` to `to`
// stands at some time, as bits.
std::uint32_t AxisStages(int from, int to, int size)
{
    std::uint32_t stages = (std::uint32_t{1} << from) | (std::uint32_t{1} << to);
    if (from - to == 1 || to - from == 1) {
        for (int x = 0; x < size; ++x)
            if (std::abs(x - from) >= 2 && std::abs(x - to) >= 2)
                stages |= std::uint32_t{1} << x;
    }
    return stages;
}

// Which ends of `to` along one axis a cheapest way arrives from: bit 0 from
// the lower coordinates, bit 1 from the higher.
unsigned AxisArrivals(int from, int to, int size)
{
    const int d = from - to;
    if (d == 0)
        return 0;
    if (d <= -2)
        return 1;
    if (d >= 2)
        return 2;
    // One off: through a place two or more from both ends, on either side
    // where the region has one.
    unsigned sides = 0;
    if (std::min(from, to) - 2 >= 0)
        sides |= 1;
    if (std::max(from, to) + 2 < size)
        sides |= 2;
    return sides;
}

} // namespace

SupportCharge::SupportCharge(int runLength)
    : m_runLength(runLength)
    , m_horizontalRuns(RegionRows * (RegionCols - runLength + 1))
    , m_colStarts(RegionCols - runLength + 1)
    , m_rowStarts(RegionRows - runLength + 1)
{
    // Numbered as the joint search numbers its runs: the horizontal ones row
    // by row, then the vertical ones column by column.
    const auto addRun = [this](int row, int col, int dr, int dc) {
        CellSet cells{};
        std::array<std::array<int, 4>, 5> beside{};
        for (int k = 0; k < m_runLength; ++k) {
            const int r = row + dr * k;
            const int c = col + dc * k;
            Add(cells, r * RegionCols + c);
            beside[k] = {r > 0 ? (r - 1) * RegionCols + c : -1, r + 1 < RegionRows ? (r + 1) * RegionCols + c : -1,
                         c > 0 ? r * RegionCols + c - 1 : -1, c + 1 < RegionCols ? r * RegionCols + c + 1 : -1};
        }
        m_runCells.push_back(cells);
        m_beside.push_back(beside);
    };
    for (int row = 0; row < RegionRows; ++row)
        for (int col = 0; col + m_runLength <= RegionCols; ++col)
            addRun(row, col, 0, 1);
    for (int col = 0; col < RegionCols; ++col)
        for (int row = 0; row + m_runLength <= RegionRows; ++row)
            addRun(row, col, 1, 0);
}

// Cube k takes a place of those left: the least total over the orders of
// cubes 0 .. k - 1 onto each subset of k places, using only allowed pairs.
std::array<int, 32> SupportCharge::FrontTotals(const std::array<std::uint8_t, 25> &cost, std::uint32_t allowed) const
{
    std::array<int, 32> best{};
    best.fill(None);
    best[0] = 0;
    const int full = (1 << m_runLength) - 1;
    for (int used = 0; used < full; ++used) {
        const int sofar = best[static_cast<std::size_t>(used)];
        if (sofar == None)
            continue;
        const int cube = SubsetSize.Value[static_cast<std::size_t>(used)];
        for (int place = 0; place < m_runLength; ++place) {
            const int pair = cube * 5 + place;
            if (((used >> place) & 1) || !((allowed >> pair) & 1U))
                continue;
            int &to = best[static_cast<std::size_t>(used | (1 << place))];
            to = std::min(to, sofar + cost[static_cast<std::size_t>(pair)]);
        }
    }
    return best;
}

int SupportCharge::Cheapest(const std::array<std::uint8_t, 25> &cost, std::uint32_t allowed) const
{
    return FrontTotals(cost, allowed)[static_cast<std::size_t>((1 << m_runLength) - 1)];
}

std::uint32_t SupportCharge::CheapestPairs(const std::array<std::uint8_t, 25> &cost, std::uint8_t &best) const
{
    // From the front, cubes 0 .. k - 1 on the places of `used`; from the
    // back, the other cubes on the other places. A pair lies on a cheapest
    // order when some split around it adds up to the cheapest total.
    const int full = (1 << m_runLength) - 1;
    const std::array<int, 32> front = FrontTotals(cost, ~std::uint32_t{0});
    std::array<int, 32> back{};
    back.fill(None);
    back[static_cast<std::size_t>(full)] = 0;
    for (int used = full - 1; used >= 0; --used) {
        const int cube = SubsetSize.Value[static_cast<std::size_t>(used)];
        for (int place = 0; place < m_runLength; ++place)
            if (!((used >> place) & 1))
                back[static_cast<std::size_t>(used)] =
                    std::min(back[static_cast<std::size_t>(used)],
                             cost[static_cast<std::size_t>(cube * 5 + place)] + back[static_cast<std::size_t>(used | (1 << place))]);
    }
    best = static_cast<std::uint8_t>(front[static_cast<std::size_t>(full)]);
    std::uint32_t pairs = 0;
    for (int used = 0; used < full; ++used) {
        const int cube = SubsetSize.Value[static_cast<std::size_t>(used)];
        for (int place = 0; place < m_runLength; ++place)
            if (!((used >> place) & 1) &&
                front[static_cast<std::size_t>(used)] + cost[static_cast<std::size_t>(cube * 5 + place)] +
                        back[static_cast<std::size_t>(used | (1 << place))] ==
                    best)
                pairs |= std::uint32_t{1} << (cube * 5 + place);
    }
    return pairs;
}

void SupportCharge::Work(const std::array<int, 5> &rows, const std::array<int, 5> &cols, int run, Fill &fill) const
{
    const bool horizontal = run < m_horizontalRuns;
    const int index = horizontal ? run : run - m_horizontalRuns;
    const int line = horizontal ? index / m_colStarts : index / m_rowStarts;
    const int start = horizontal ? index % m_colStarts : index % m_rowStarts;
    std::array<int, 5> placeRow{};
    std::array<int, 5> placeCol{};
    for (int p = 0; p < m_runLength; ++p) {
        placeRow[p] = horizontal ? line : start + p;
        placeCol[p] = horizontal ? start + p : line;
    }
    for (int i = 0; i < m_runLength; ++i)
        for (int p = 0; p < m_runLength; ++p)
            fill.Cost[static_cast<std::size_t>(i * 5 + p)] =
                static_cast<std::uint8_t>(StepCost(rows[i] - placeRow[p]) + StepCost(cols[i] - placeCol[p]));
    fill.Cheapest = CheapestPairs(fill.Cost, fill.Best);
    fill.Stops = CellSet{};
    for (std::uint32_t pairs = fill.Cheapest; pairs != 0; pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        const int i = pair / 5;
        const int p = pair % 5;
        const std::uint32_t stageCols = AxisStages(cols[i], placeCol[p], RegionCols);
        for (std::uint32_t stageRows = AxisStages(rows[i], placeRow[p], RegionRows); stageRows != 0;
             stageRows &= stageRows - 1) {
            const int r = std::countr_zero(stageRows);
            for (std::uint32_t left = stageCols; left != 0; left &= left - 1) {
                const int c = std::countr_zero(left);
                if ((r != rows[i] || c != cols[i]) && (r != placeRow[p] || c != placeCol[p]))
                    Add(fill.Stops, r * RegionCols + c);
            }
        }
        const unsigned vertical = AxisArrivals(rows[i], placeRow[p], RegionRows);
        const unsigned across = AxisArrivals(cols[i], placeCol[p], RegionCols);
        fill.Sides[static_cast<std::size_t>(i * 5 + p)] = static_cast<std::uint8_t>(vertical | (across << 2));
    }
    // With only what the colour itself brings, its run, its cubes and
    // their stops, as support: any set of runs holding this one supports
    // at least as much, so only pairs stranded here can be stranded there,
    // and a colour that is clear here is clear there.
    CellSet own = fill.Stops;
    const CellSet &cells = m_runCells[static_cast<std::size_t>(run)];
    for (std::size_t w = 0; w < own.size(); ++w)
        own[w] |= cells[w];
    std::uint32_t moving = 0;
    for (int i = 0; i < m_runLength; ++i) {
        Add(own, rows[i] * RegionCols + cols[i]);
        for (int p = 0; p < m_runLength; ++p)
            if (fill.Cost[static_cast<std::size_t>(i * 5 + p)] != 0)
                moving |= std::uint32_t{1} << (i * 5 + p);
    }
    fill.Risky = Stranded(fill, run, own, fill.Cheapest & moving);
    if (!Blocked(fill, fill.Risky))
        fill.Risky = 0;
}

std::uint64_t SupportCharge::CubesKey(const std::array<int, 5> &rows, const std::array<int, 5> &cols) const
{
    // The cubes' cells in the layout's order: another order of the same
    // cubes only makes another entry.
    std::uint64_t key = 0;
    for (int i = 0; i < m_runLength; ++i)
        key = key << 8 | static_cast<std::uint64_t>(rows[i] * RegionCols + cols[i]);
    return key;
}

const SupportCharge::Fill &SupportCharge::FillOf(int colour, std::uint64_t cubesKey, const std::array<int, 5> &rows,
                                                 const std::array<int, 5> &cols, int run)
{
    const std::uint64_t key = cubesKey | static_cast<std::uint64_t>(run) << 40;
    const std::uint64_t mixed = key * 0x9E3779B97F4A7C15ULL;
    std::vector<Fill> &fills = m_fills[static_cast<std::size_t>(colour)];
    if (fills.empty())
        fills.resize(FillSlots);
    Fill &fill = fills[static_cast<std::size_t>(mixed >> 52) % FillSlots];
    if (fill.Key != key) {
        Work(rows, cols, run, fill);
        fill.Key = key;
    }
    return fill;
}

SupportCharge::Keys SupportCharge::KeysOf(const CubeLayout &cubes, int colours) const
{
    Keys keys{};
    for (int c = 0; c < colours; ++c)
        keys[static_cast<std::size_t>(c)] =
            CubesKey(cubes.Rows[static_cast<std::size_t>(c)], cubes.Cols[static_cast<std::size_t>(c)]);
    return keys;
}

bool SupportCharge::Charges(const CubeLayout &cubes, const Keys &keys, const Witness &runs, int colours)
{
    // Each colour has a table of its own, so the fills stay put meanwhile.
    std::array<const Fill *, 5> fills{};
    bool mayCharge = false;
    for (int c = 0; c < colours; ++c) {
        const auto colour = static_cast<std::size_t>(c);
        fills[colour] = &FillOf(c, keys[colour], cubes.Rows[colour], cubes.Cols[colour], runs[colour]);
        mayCharge = mayCharge || fills[colour]->Risky != 0;
    }
    if (!mayCharge)
        return false;
    CellSet supported = cubes.Occupied;
    for (int c = 0; c < colours; ++c) {
        const int run = runs[static_cast<std::size_t>(c)];
        const Fill &fill = *fills[static_cast<std::size_t>(c)];
        const CellSet &cells = m_runCells[static_cast<std::size_t>(run)];
        for (std::size_t w = 0; w < supported.size(); ++w)
            supported[w] |= cells[w] | fill.Stops[w];
    }
    for (int c = 0; c < colours; ++c) {
        const Fill &fill = *fills[static_cast<std::size_t>(c)];
        if (fill.Risky != 0 && Blocked(fill, Stranded(fill, runs[static_cast<std::size_t>(c)], supported, fill.Risky)))
            return true;
    }
    return false;
}

// Of these pairs, those whose cube would arrive with none of the sides
// its cheapest ways come from supported.
std::uint32_t SupportCharge::Stranded(const Fill &fill, int run, const CellSet &supported, std::uint32_t pairs) const
{
    const auto &beside = m_beside[static_cast<std::size_t>(run)];
    std::uint32_t stranded = 0;
    for (; pairs != 0; pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        bool held = false;
        for (unsigned sides = fill.Sides[static_cast<std::size_t>(pair)]; sides != 0 && !held; sides &= sides - 1) {
            const int cell = beside[static_cast<std::size_t>(pair % 5)][static_cast<std::size_t>(std::countr_zero(sides))];
            held = cell >= 0 && Has(supported, cell);
        }
        if (!held)
            stranded |= std::uint32_t{1} << pair;
    }
    return stranded;
}

// A colour charges when no cheapest order of it avoids every stranded pair.
bool SupportCharge::Blocked(const Fill &fill, std::uint32_t stranded) const
{
    return stranded != 0 && Cheapest(fill.Cost, fill.Cheapest & ~stranded) != fill.Best;
}

} // namespace talvo::solver
