// A cheapest way of one cube moves each axis it must change once when that
// axis is two or more places off, and twice, through any place two or more
// from both ends, when it is one off; the per-cube count charges exactly
// those jumps. The charge looks only at such ways, so it holds for a set of
// runs only when the runs cannot be reached within the count at all. The
// cells a cube may stand on are taken generously (every cell any cheapest
// way stops on, whether or not that way can be made), which keeps the
// charge cheap and lets it hold only where it must.
#include "SupportCharge.h"

#include "Position.h"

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

// The total of one order: five terms, those past a shorter run's length 0.
int TotalOf(const PairCosts &cost, const std::array<std::uint8_t, 5> &pair)
{
    return cost[pair[0]] + cost[pair[1]] + cost[pair[2]] + cost[pair[3]] + cost[pair[4]];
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
        for (int k = 0; k < m_runLength; ++k)
            Add(cells, (row + dr * k) * RegionCols + col + dc * k);
        m_runCells.push_back(cells);
    };
    for (int row = 0; row < RegionRows; ++row)
        for (int col = 0; col + m_runLength <= RegionCols; ++col)
            addRun(row, col, 0, 1);
    for (int col = 0; col < RegionCols; ++col)
        for (int row = 0; row + m_runLength <= RegionRows; ++row)
            addRun(row, col, 1, 0);
    std::array<std::uint8_t, 5> place{0, 1, 2, 3, 4};
    do {
        Order order;
        for (std::size_t i = 0; i < static_cast<std::size_t>(m_runLength); ++i) {
            order.Pair[i] = static_cast<std::uint8_t>(i * 5 + place[i]);
            order.Pairs |= std::uint32_t{1} << order.Pair[i];
        }
        m_orders.push_back(order);
    } while (std::next_permutation(place.begin(), place.begin() + m_runLength));
}

// At most 5! = 120 orders: adding up each one's five costs takes fewer
// steps than a search over subsets of places, and none that branch.
int SupportCharge::Cheapest(const PairCosts &cost, std::uint32_t allowed) const
{
    int best = None;
    for (const Order &order : m_orders)
        if ((order.Pairs & ~allowed) == 0)
            best = std::min(best, TotalOf(cost, order.Pair));
    return best;
}

std::uint32_t SupportCharge::CheapestPairs(const PairCosts &cost, std::uint8_t &best) const
{
    int least = None;
    std::uint32_t pairs = 0;
    for (const Order &order : m_orders) {
        const int total = TotalOf(cost, order.Pair);
        if (total < least) {
            least = total;
            pairs = 0;
        }
        if (total == least)
            pairs |= order.Pairs;
    }
    best = static_cast<std::uint8_t>(least);
    return pairs;
}

void SupportCharge::Work(const std::array<int, 5> &rows, const std::array<int, 5> &cols, int run, Fill &fill) const
{
    fill = Fill{};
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
    fill.Cost[NoPair] = 0;
    fill.Cheapest = CheapestPairs(fill.Cost, fill.Best);
    // Every cheapest order gives each cube one of its pairs that lie on a
    // cheapest order, and each of those lies on one: so a cube stays in
    // every cheapest order exactly when its only such pair costs nothing.
    fill.Staying = CellSet{};
    for (int i = 0; i < m_runLength; ++i) {
        const std::uint32_t own = CubePairs(fill, i);
        if (own != 0 && (own & (own - 1)) == 0 && fill.Cost[static_cast<std::size_t>(std::countr_zero(own))] == 0)
            Add(fill.Staying, rows[i] * RegionCols + cols[i]);
    }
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
    }
    for (int k = 0; k < m_runLength; ++k) {
        fill.CubeRow[k] = static_cast<std::uint8_t>(rows[k]);
        fill.CubeCol[k] = static_cast<std::uint8_t>(cols[k]);
        fill.PlaceRow[k] = static_cast<std::uint8_t>(placeRow[k]);
        fill.PlaceCol[k] = static_cast<std::uint8_t>(placeCol[k]);
    }
    Own(fill, run);
}

// With only what the colour itself brings, its run, its cubes and their
// stops, as support, and no cell taken: any set of runs holding this one
// supports at least as much, so a pair clear here by a way that lands on
// no cell a set of runs takes is clear there too, and only the others need
// asking again.
void SupportCharge::Own(Fill &fill, int run) const
{
    CellSet own = fill.Stops;
    const CellSet &cells = m_runCells[static_cast<std::size_t>(run)];
    for (std::size_t w = 0; w < own.size(); ++w)
        own[w] |= cells[w];
    fill.Moving = 0;
    for (int i = 0; i < m_runLength; ++i) {
        Add(own, fill.CubeRow[static_cast<std::size_t>(i)] * RegionCols + fill.CubeCol[static_cast<std::size_t>(i)]);
        for (int p = 0; p < m_runLength; ++p)
            if (fill.Cost[static_cast<std::size_t>(i * 5 + p)] != 0)
                fill.Moving |= std::uint32_t{1} << (i * 5 + p);
    }
    fill.Moving &= fill.Cheapest;
    fill.Risky = 0;
    fill.Via = CellSet{};
    const CellSet none{};
    for (std::uint32_t pairs = fill.Moving; pairs != 0; pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        const auto cube = static_cast<std::size_t>(pair / 5);
        const auto place = static_cast<std::size_t>(pair % 5);
        if (!Lands(fill.CubeRow[cube], fill.CubeCol[cube], fill.PlaceRow[place], fill.PlaceCol[place], own, none,
                   &fill.Via))
            fill.Risky |= std::uint32_t{1} << pair;
    }
    fill.ClearOwn = !Blocked(fill, fill.Risky);
    KeepNeeds(fill, own);
}

// A jump's cells between its ends, as a set.
CellSet SupportCharge::Passes(int fromRow, int fromCol, int toRow, int toCol)
{
    CellSet cells{};
    const int sr = (toRow > fromRow) - (toRow < fromRow);
    const int sc = (toCol > fromCol) - (toCol < fromCol);
    for (int r = fromRow + sr, c = fromCol + sc; r != toRow || c != toCol; r += sr, c += sc)
        Add(cells, r * RegionCols + c);
    return cells;
}

// For the risky pairs with one or two cheapest ways (one jump, or one
// along each axis in either order), the cells those ways pass over beyond
// the colour's own support, so that a set of runs tests them with a few
// word operations; other pairs ask Lands.
void SupportCharge::KeepNeeds(Fill &fill, const CellSet &own)
{
    fill.NeedCount = 0;
    for (std::uint32_t pairs = fill.Risky; pairs != 0 && fill.NeedCount < fill.Needs.size(); pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        const int row = fill.CubeRow[static_cast<std::size_t>(pair / 5)];
        const int col = fill.CubeCol[static_cast<std::size_t>(pair / 5)];
        const int toRow = fill.PlaceRow[static_cast<std::size_t>(pair % 5)];
        const int toCol = fill.PlaceCol[static_cast<std::size_t>(pair % 5)];
        const int dr = std::abs(toRow - row);
        const int dc = std::abs(toCol - col);
        if (dr == 1 || dc == 1)
            continue;
        Need &need = fill.Needs[fill.NeedCount++];
        need.Pair = static_cast<std::uint8_t>(pair);
        need.Place = static_cast<std::uint8_t>(toRow * RegionCols + toCol);
        if (dr == 0 || dc == 0) {
            need.Ways = 1;
            need.Cells[0] = Passes(row, col, toRow, toCol);
            need.Corner[0] = static_cast<std::uint8_t>(toRow * RegionCols + toCol);
        } else {
            need.Corner[0] = static_cast<std::uint8_t>(toRow * RegionCols + col);
            need.Corner[1] = static_cast<std::uint8_t>(row * RegionCols + toCol);
            need.Ways = 2;
            need.Cells[0] = Passes(row, col, toRow, col);
            need.Cells[1] = Passes(row, col, row, toCol);
            const CellSet downThenAcross = Passes(toRow, col, toRow, toCol);
            const CellSet acrossThenDown = Passes(row, toCol, toRow, toCol);
            for (std::size_t w = 0; w < own.size(); ++w) {
                need.Cells[0][w] |= downThenAcross[w];
                need.Cells[1][w] |= acrossThenDown[w];
            }
        }
        for (std::uint8_t k = 0; k < need.Ways; ++k)
            for (std::size_t w = 0; w < own.size(); ++w)
                need.Cells[k][w] &= ~own[w];
    }
}

std::uint32_t SupportCharge::StrandedRisky(const Fill &fill, const CellSet &supported, const CellSet &taken) const
{
    std::uint32_t stranded = 0;
    std::uint32_t asked = fill.Risky;
    for (std::uint8_t k = 0; k < fill.NeedCount; ++k) {
        const Need &need = fill.Needs[k];
        asked &= ~(std::uint32_t{1} << need.Pair);
        bool clear = false;
        for (std::uint8_t way = 0; way < need.Ways && !clear && !Has(taken, need.Place); ++way) {
            const CellSet &cells = need.Cells[way];
            clear = ((cells[0] & ~supported[0]) | (cells[1] & ~supported[1]) | (cells[2] & ~supported[2])) == 0 &&
                    !Has(taken, need.Corner[way]);
        }
        if (!clear)
            stranded |= std::uint32_t{1} << need.Pair;
    }
    return stranded | Stranded(fill, supported, asked, taken);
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

std::size_t SupportCharge::BytesUsed() const
{
    std::size_t bytes = m_runCells.capacity() * sizeof(CellSet) + m_orders.capacity() * sizeof(Order);
    for (std::size_t c = 0; c < m_fills.size(); ++c)
        bytes += (m_fills[c] ? FillSlots * sizeof(Fill) : 0) + m_filled[c].capacity() * sizeof(std::uint64_t);
    return bytes;
}

std::size_t SupportCharge::MostBytes(int colours)
{
    return static_cast<std::size_t>(colours) * (FillSlots * sizeof(Fill) + FillSlots / 8);
}

const SupportCharge::Fill &SupportCharge::FillOf(int colour, std::uint64_t cubesKey, const std::array<int, 5> &rows,
                                                 const std::array<int, 5> &cols, int run)
{
    const std::uint64_t key = cubesKey | static_cast<std::uint64_t>(run) << 40;
    const std::uint64_t mixed = key * 0x9E3779B97F4A7C15ULL;
    std::unique_ptr<Fill[]> &fills = m_fills[static_cast<std::size_t>(colour)];
    std::vector<std::uint64_t> &filled = m_filled[static_cast<std::size_t>(colour)];
    if (!fills) {
        fills = std::make_unique_for_overwrite<Fill[]>(FillSlots);
        filled.assign(FillSlots / 64, 0);
    }
    const std::size_t slot = static_cast<std::size_t>(mixed >> 52) % FillSlots;
    Fill &fill = fills[slot];
    std::uint64_t &word = filled[slot / 64];
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    if ((word & bit) == 0 || fill.Key != key) {
        Work(rows, cols, run, fill);
        fill.Key = key;
        word |= bit;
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
    CellSet taken{};
    for (int c = 0; c < colours; ++c) {
        const auto colour = static_cast<std::size_t>(c);
        fills[colour] = &FillOf(c, keys[colour], cubes.Rows[colour], cubes.Cols[colour], runs[colour]);
        for (std::size_t w = 0; w < taken.size(); ++w)
            taken[w] |= fills[colour]->Staying[w];
    }
    // Whether a colour's own ways land where a cube stays.
    std::array<bool, 5> hit{};
    bool mayCharge = false;
    for (int c = 0; c < colours; ++c) {
        const Fill &fill = *fills[static_cast<std::size_t>(c)];
        hit[static_cast<std::size_t>(c)] =
            ((fill.Via[0] & taken[0]) | (fill.Via[1] & taken[1]) | (fill.Via[2] & taken[2])) != 0;
        mayCharge = mayCharge || hit[static_cast<std::size_t>(c)] || !fill.ClearOwn;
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
        if (hit[static_cast<std::size_t>(c)] ? Blocked(fill, Stranded(fill, supported, fill.Moving, taken))
                                             : !fill.ClearOwn && Blocked(fill, StrandedRisky(fill, supported, taken)))
            return true;
    }
    return false;
}

std::uint32_t SupportCharge::Stranded(const Fill &fill, const CellSet &supported, std::uint32_t pairs,
                                      const CellSet &taken) const
{
    std::uint32_t stranded = 0;
    for (; pairs != 0; pairs &= pairs - 1) {
        const int pair = std::countr_zero(pairs);
        const auto cube = static_cast<std::size_t>(pair / 5);
        const auto place = static_cast<std::size_t>(pair % 5);
        if (!Lands(fill.CubeRow[cube], fill.CubeCol[cube], fill.PlaceRow[place], fill.PlaceCol[place], supported, taken,
                   nullptr))
            stranded |= std::uint32_t{1} << pair;
    }
    return stranded;
}

bool SupportCharge::Lands(int row, int col, int toRow, int toCol, const CellSet &supported, const CellSet &taken,
                          CellSet *via)
{
    if (row == toRow && col == toCol)
        return true;
    return JumpsAlong<true>(row, col, toRow, toCol, supported, taken, via) ||
           JumpsAlong<false>(row, col, toRow, toCol, supported, taken, via);
}

// The jumps along one axis. Each jump of a cheapest way lowers the count
// by one: an axis two or more off goes straight to its end, one that is
// one off goes first to a place two or more from both ends, on either
// side. A jump passes over every cell before its landing, so once one of
// them is not supported, no landing further on that side can be reached.
template <bool Vertical>
bool SupportCharge::JumpsAlong(int row, int col, int toRow, int toCol, const CellSet &supported,
                               const CellSet &taken, CellSet *via)
{
    const int from = Vertical ? row : col;
    const int to = Vertical ? toRow : toCol;
    const int size = Vertical ? RegionRows : RegionCols;
    const auto cellAt = [&](int x) { return Vertical ? x * RegionCols + col : row * RegionCols + x; };
    const auto landsAt = [&](int x) {
        const int cell = cellAt(x);
        if (Has(taken, cell) ||
            !Lands(Vertical ? x : row, Vertical ? col : x, toRow, toCol, supported, taken, via))
            return false;
        if (via != nullptr)
            Add(*via, cell);
        return true;
    };
    if (to - from >= 2 || from - to >= 2) {
        const int step = to > from ? 1 : -1;
        int x = from + step;
        while (x != to && Has(supported, cellAt(x)))
            x += step;
        return x == to && landsAt(x);
    }
    if (to == from)
        return false;
    for (const int step : {-1, 1}) {
        for (int x = from + step; x >= 0 && x < size; x += step) {
            if (std::abs(x - from) >= 2 && std::abs(x - to) >= 2 && landsAt(x))
                return true;
            if (!Has(supported, cellAt(x)))
                break;
        }
    }
    return false;
}

// A cube whose every pair on a cheapest order is stranded settles it at
// once, and a single stranded pair never does: its cube has another.
bool SupportCharge::Blocked(const Fill &fill, std::uint32_t stranded) const
{
    if (stranded == 0)
        return false;
    for (int i = 0; i < m_runLength; ++i) {
        const std::uint32_t own = CubePairs(fill, i);
        if (own != 0 && (own & ~stranded) == 0)
            return true;
    }
    if ((stranded & (stranded - 1)) == 0)
        return false;
    return Cheapest(fill.Cost, fill.Cheapest & ~stranded) != fill.Best;
}

} // namespace talvo::solver
