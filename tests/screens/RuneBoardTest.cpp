/*
 * Checks where the rune board cuts off its list and which state the runes around a milestone get,
 * using rows built in memory.
 */
#include <gtest/gtest.h>

#include "screens/relics/FuwenBoard.h"

namespace veyra::testing {
namespace {

using State = FuwenModel::State;

Ref<FuwenModel> rune(int part, int parted) {
    auto row = make<FuwenModel>("");
    row->type = FuwenModel::kRuneType;
    row->part = part;
    row->parted = parted;
    return row;
}

Ref<FuwenModel> milestone(int need) {
    auto row = make<FuwenModel>("");
    row->type = FuwenModel::kMilestoneType;
    row->openNeedFuwen = need;
    return row;
}

/// A: 3 of 3, B: 1 of 3, M1 needs 10, C and D take the rest of the total, M2 needs 20, then E.
struct Board {
    // With 18 to share, each gets 9 of its 10, so C stays short of Complete and can be expected
    // Open.
    explicit Board(int cAndD) : c(rune(10, cAndD / 2)), d(rune(10, cAndD - cAndD / 2)) {}

    Ref<FuwenModel> a = rune(3, 3), b = rune(3, 1), m1 = milestone(10), c, d, m2 = milestone(20), e = rune(3, 0);
    std::vector<Ref<FuwenModel>> rows() const { return {a, b, m1, c, d, m2, e}; }
};

TEST(RuneBoard, RowsShowUpToTheMilestoneAfterTheFirstUnmetOneAndThoseBetweenAreLocked) {
    struct Case {
        int cAndD;
        std::size_t shown;
        State c, e;
    };
    // A and B bring 4 to the total. With 0 more, 4 misses M1's 10, so the list ends at M2 and E is
    // never given a state. With 8 more, 12 passes M1 but not M2's 20, so only E is locked. With 18
    // more, 22 passes both.
    for (const auto& [cAndD, shown, c, e] :
         {Case{0, 6, State::Locked, State::Unset}, Case{8, 7, State::Open, State::Locked},
          Case{18, 7, State::Open, State::Open}}) {
        const Board board(cAndD);
        const auto rows = FuwenBoard::showFuwenList(board.rows());
        EXPECT_EQ(rows.size(), shown) << cAndD;
        EXPECT_EQ(board.a->state, State::Complete);
        EXPECT_EQ(board.b->state, State::Open);
        EXPECT_EQ(board.c->state, c) << cAndD;
        EXPECT_EQ(board.e->state, e) << cAndD;
    }
}

TEST(RuneBoard, AnUnmetMilestoneFirstLocksTheRowsUpToTheNextAndOneThatNeedsNothingIsPassed) {
    // The total here is 0, so the need of 5 is unmet at once and the list stops after the next
    // milestone.
    const auto first = milestone(5), locked = rune(2, 0), next = milestone(8), hidden = rune(2, 0);
    EXPECT_EQ(FuwenBoard::showFuwenList({first, locked, next, hidden}), (std::vector{first, locked, next}));
    EXPECT_EQ(locked->state, State::Locked);

    const auto free = milestone(0), open = rune(2, 0);
    EXPECT_EQ(FuwenBoard::showFuwenList({free, open}).size(), 2u);
    EXPECT_EQ(open->state, State::Open);
}

}
}
