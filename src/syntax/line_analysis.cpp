#include "syntax/line_analysis.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "syntax/scanner.h"

namespace kw::syntax {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr std::uint32_t kNoState = std::numeric_limits<std::uint32_t>::max();
// At most this many lines lie between two lines that keep the analyser's state: finding the
// state at any line reads at most this many lines again.
constexpr std::size_t kStateSpacing = 16;

// A line's flags.
enum : std::uint8_t {
    kCarryBits = 3,  // what the line before left open (Carry)
    kHeadShift = 2,  // bits 2-3: the fold head the line's own ranges make (FoldHead)
    kHeadBits = 3 << kHeadShift,
    kHeader = 1 << 4,      // the line heads a fold
    kNamedAbove = 1 << 5,  // a call named by the last token before the line is made right after
                           // the line's start: the ranges begun at that name cover the line
    kTrailing = 1 << 6,    // the ranges begun on the line begin at its last token
    kCalled = 1 << 7,      // a call's "(" stands on the line
};

// A vector with a gap where the last change was: a change near the one before moves few elements.
template <class T>
class GapVector {
public:
    std::size_t size() const { return data_.size() - gap_; }
    T& operator[](std::size_t i) { return data_[i < at_ ? i : i + gap_]; }
    const T& operator[](std::size_t i) const { return data_[i < at_ ? i : i + gap_]; }
    void assign(std::vector<T>&& v) {
        data_ = std::move(v);
        at_ = data_.size();
        gap_ = 0;
    }
    // Replaces `removed` elements at `at` with `inserted` elements from `from`.
    void replace(std::size_t at, std::size_t removed, const T* from, std::size_t inserted) {
        if (removed == inserted) {
            for (std::size_t i = 0; i < inserted; ++i) (*this)[at + i] = from[i];
            return;
        }
        moveGap(at);
        gap_ += removed;
        if (inserted > gap_) grow(inserted - gap_);
        std::copy(from, from + inserted, data_.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ += inserted;
        gap_ -= inserted;
    }
    std::size_t capacityBytes() const { return data_.capacity() * sizeof(T); }

private:
    void moveGap(std::size_t to) {
        auto d = data_.begin();
        const auto gap = static_cast<std::ptrdiff_t>(gap_);
        if (to < at_) {
            std::copy_backward(d + static_cast<std::ptrdiff_t>(to),
                               d + static_cast<std::ptrdiff_t>(at_),
                               d + static_cast<std::ptrdiff_t>(at_) + gap);
        } else if (to > at_) {
            std::copy(d + static_cast<std::ptrdiff_t>(at_) + gap,
                      d + static_cast<std::ptrdiff_t>(to) + gap,
                      d + static_cast<std::ptrdiff_t>(at_));
        }
        at_ = to;
    }
    void grow(std::size_t more) {
        const std::size_t tail = data_.size() - at_ - gap_;
        const std::size_t extra = std::max(more, size() / 2 + 64);
        data_.resize(data_.size() + extra);
        std::copy_backward(data_.begin() + static_cast<std::ptrdiff_t>(at_ + gap_),
                           data_.begin() + static_cast<std::ptrdiff_t>(at_ + gap_ + tail),
                           data_.end());
        gap_ += extra;
    }

    std::vector<T> data_;
    std::size_t at_ = 0;
    std::size_t gap_ = 0;
};

// The analyser's state at a line's start, as it is kept every few lines.
struct State {
    std::uint32_t brace = 0;  // brace and function ranges open
    std::uint32_t cond = 0;   // `#if` ranges open
    std::uint32_t retro = 0;  // ranges begun before the line by a call that has its "{" later
    std::uint16_t reader = 0;
};

// The analyser walking through the lines.
struct Walk {
    std::uint32_t brace = 0;
    std::uint32_t cond = 0;
    BlockReader reader;
    Carry carry = Carry::None;
    bool sameAs(const State& s, Carry c) const {
        return brace == s.brace && cond == s.cond && reader.bits() == s.reader && carry == c;
    }
};

// A line's fold changes in their order, counted from the ranges open at its start: the lowest
// count, and, around the name of the line's last call, the lowest count before the name and the
// lowest since (a range that call begins later begins at the name).
struct Fold {
    std::int64_t count = 0, low = 0, lowBefore = 0, lowSince = 0;

    void open() { ++count; }
    void close() {
        --count;
        low = std::min(low, count);
        lowSince = std::min(lowSince, count);
    }
    void call() {
        lowBefore = low;
        lowSince = count;
    }
    // A range begun at the last call's name, earlier on the line.
    void openAtName() {
        ++count;
        ++lowSince;
        low = std::min(lowBefore, lowSince);
    }
    // The line's own part of its level, and whether it heads a fold, with `uses` ranges more
    // begun on the line by later lines: at its last call's name, or at its last token when
    // `trailing`.
    std::pair<std::int64_t, bool> local(std::uint32_t uses, bool trailing) const {
        const std::int64_t lo = uses == 0 || trailing ? low : std::min(lowBefore, lowSince + uses);
        const bool header = count + uses > lo;
        return {header ? lo : 0, header};
    }
};

struct LineFacts {
    Fold fold;
    FoldHead head = FoldHead::None;
    bool anyToken = false;       // a token begins on the line
    bool called = false;         // a call's "(" stands on it
    bool callHereAtEnd = false;  // the call the line ends with is named on the line
};

// Reads one line: the block rules' steps, the line's fold changes and the ranges it heads. The
// handler hears of the line's first token (whether it is a "(" that makes the last token before
// the line a call's name), of each call, and of each range begun at a call named on an earlier
// line.
template <class Handler>
LineFacts ReadLine(std::string_view text, Walk& w, Handler& h) {
    LineFacts f;
    Scanner scanner(text, w.carry);
    Token t;
    bool callHere = false;
    std::uint32_t ownDepth = 0;  // the depth of the first range begun on the line still open
    bool conditional = false;
    while (scanner.next(t)) {
        if (scanner.continues()) continue;
        const bool first = !f.anyToken;
        f.anyToken = true;
        const BlockStep step = w.reader.read(t, text.substr(t.begin, t.length));
        if (first) h.firstToken(step == BlockStep::Call);
        switch (step) {
            case BlockStep::Call:
                f.called = true;
                callHere = !first;
                if (callHere) f.fold.call();
                h.call(callHere, w.reader.callNamesFunctions());
                break;
            case BlockStep::OpenFunction:
            case BlockStep::OpenClassFunction:
                ++w.brace;
                if (callHere) {
                    f.fold.openAtName();
                    if (!ownDepth) ownDepth = w.brace;
                } else {
                    h.retroUse();
                }
                break;
            case BlockStep::OpenBrace:
                ++w.brace;
                f.fold.open();
                if (!ownDepth) ownDepth = w.brace;
                break;
            case BlockStep::CloseBrace:
                if (w.brace) {
                    if (w.brace == ownDepth) ownDepth = 0;
                    --w.brace;
                    f.fold.close();
                }
                break;
            case BlockStep::OpenConditional:
                ++w.cond;
                f.fold.open();
                conditional = true;
                break;
            case BlockStep::CloseConditional:
                if (w.cond) {
                    --w.cond;
                    f.fold.close();
                }
                break;
            case BlockStep::None: break;
        }
    }
    w.carry = scanner.carry();
    f.head = ownDepth ? FoldHead::BraceHere : conditional ? FoldHead::Conditional : FoldHead::None;
    f.callHereAtEnd = callHere;
    return f;
}

}  // namespace

struct LineAnalysis::Store {
    GapVector<std::uint32_t> level;  // fold level
    GapVector<std::uint32_t> uses;   // ranges begun on the line whose "{" stands on a later line
    GapVector<std::uint32_t> state;  // the kept state at the line's start, or kNoState
    GapVector<std::uint8_t> flags;
    std::vector<State> states;
    std::vector<std::uint32_t> freeStates;
    bool lastLineEmpty = true;
    // The first line a pass stopped short of: from it on, the lines keep the analysis they had
    // before until a later pass reaches them. kNone when every line is analysed.
    std::size_t stale = kNone;

    std::size_t lines() const { return level.size(); }
    Carry carry(std::size_t line) const { return static_cast<Carry>(flags[line] & kCarryBits); }

    // The state at a line's start: read again from the nearest kept state before it.
    std::pair<Walk, std::uint32_t> stateAt(const LineSource& src, std::size_t line,
                                           std::size_t& kept) const;
};

// One pass of the analysis over lines [start, ...) of the new text, into buffers. It stops at the
// end of the text, or where the state at a line start after the changed lines equals the state
// the old analysis kept for the same line. Ranges begun at a call's name by a "{" on a later line
// add to the counts of the lines between (`retro`): a pass counts them for the calls named in it
// once their last "{" is known, and checks that the calls named before it keep the count the old
// analysis gave them; when one does not, the pass starts again at an earlier line.
class LineAnalysis::Run {
public:
    // The old analysis' lines [first, first + removed) became lines [first, first + inserted).
    Run(const Store& old, const LineSource& src, bool hasOld, std::size_t removed,
        std::size_t inserted)
        : old_(old),
          src_(src),
          hasOld_(hasOld),
          removed_(removed),
          inserted_(inserted),
          newCount_(src.lineCount()) {}

    // False when a call named before `start` would change its count: start earlier. The pass
    // may settle from line `settleFrom` on, and stops at the first line after `limit` where the
    // old analysis kept a state (`stopped` then).
    bool go(std::size_t start, Walk w, std::uint32_t retro, std::size_t keptBefore,
            std::size_t settleFrom, std::size_t limit);
    bool stopped = false;

    std::size_t start = 0, end = 0,
                oldEnd = 0;  // new lines [start, end) replace old [start, oldEnd)
    std::vector<std::uint32_t> level, uses, state;
    std::vector<std::uint8_t> flags;
    std::vector<State> states;

private:
    struct Reign {  // the last call, and the ranges its "{" began at its name on later lines
        bool functions = false;  // its "{" after ")" begin ranges at its name
        bool inRun = false;      // named on a line of this pass
        bool trailing = false;   // named by the last token of its line, its "(" on a later line
        std::size_t name = 0;    // the name's line, when in the pass
        Fold nameFold;           // that line's fold changes
        std::uint32_t uses = 0;  // "{" on later lines, in this pass
        std::vector<std::pair<std::size_t, std::uint32_t>> useLines;  // (line, "{" on it)
    };

    std::size_t at(std::size_t line) const { return line - start; }
    std::uint32_t reignRetro() const { return reign_.inRun ? 0 : preRetro_; }
    void addRetro(std::size_t line, std::int64_t n) {
        level[at(line)] = static_cast<std::uint32_t>(level[at(line)] + n);
        if (state[at(line)] != kNoState)
            states[state[at(line)]].retro =
                static_cast<std::uint32_t>(states[state[at(line)]].retro + n);
    }
    void cover(bool namedAbove, std::size_t from, std::size_t to);
    void endReign();
    void finish(Reign& r, std::uint32_t later, std::size_t to);
    bool settle(std::size_t line, std::size_t oldLine);
    bool stop(std::size_t line, std::size_t oldLine);
    bool endOfText();

    const Store& old_;
    const LineSource& src_;
    bool hasOld_;
    std::size_t removed_, inserted_, newCount_;

    Reign reign_;
    std::uint32_t preRetro_ = 0;  // what the call covering the pass's start has left to begin
    bool covered_ = false;        // the pass's first line start has its cover
    bool oldNamedAboveAtStart_ = false;
    bool mismatch_ = false;
    std::size_t waiting_ = kNone;  // lines [waiting_, ...) wait for their cover
    std::size_t lastTokenLine_ = kNone;
    Fold lastTokenFold_;
};

// Lines [from, to) take their cover: the ranges begun by the call their start waits for (when
// `namedAbove`, the call named by the last token before them), or by the current call.
void LineAnalysis::Run::cover(bool namedAbove, std::size_t from, std::size_t to) {
    if (!covered_) {
        covered_ = true;
        // The pass's start keeps the call that covered it before, or the count before is wrong.
        if (hasOld_ && namedAbove != oldNamedAboveAtStart_) mismatch_ = true;
    }
    const bool aboveInRun = lastTokenLine_ != kNone;
    const std::uint32_t retro = namedAbove ? (aboveInRun ? 0 : preRetro_) : reignRetro();
    for (std::size_t l = from; l < to; ++l) {
        addRetro(l, retro);
        if (namedAbove) flags[at(l)] |= kNamedAbove;
    }
}

// The current call gives way to a new one.
void LineAnalysis::Run::endReign() {
    if (reign_.inRun)
        finish(reign_, 0, 0);
    else if (preRetro_ != 0)
        mismatch_ = true;  // it began fewer ranges than before
}

// A call named in the pass has begun all its ranges: `later` more come after line `to`. The
// lines from its name on count those still to come; its name's line counts them all.
void LineAnalysis::Run::finish(Reign& r, std::uint32_t later, std::size_t to) {
    const std::uint32_t total = r.uses + later;
    if (!r.functions || total == 0) return;
    uses[at(r.name)] = total;
    if (r.trailing) flags[at(r.name)] |= kTrailing;
    const std::size_t last = later ? to - 1 : r.useLines.back().first;
    std::uint32_t before = 0;
    std::size_t k = 0;
    for (std::size_t l = r.name + 1; l <= last; ++l) {
        while (k < r.useLines.size() && r.useLines[k].first < l) before += r.useLines[k++].second;
        addRetro(l, total - before);
    }
    const auto [own, ownHeader] = r.nameFold.local(0, r.trailing);
    const auto [all, allHeader] = r.nameFold.local(total, r.trailing);
    level[at(r.name)] = static_cast<std::uint32_t>(level[at(r.name)] + (all - own));
    if (allHeader)
        flags[at(r.name)] |= kHeader;
    else
        flags[at(r.name)] &= static_cast<std::uint8_t>(~kHeader);
}

// The state at `line` is the one the old analysis kept for `oldLine`: the lines after it keep
// their analysis, and the calls still counting take their counts from it.
bool LineAnalysis::Run::settle(std::size_t line, std::size_t oldLine) {
    const bool namedAbove = old_.flags[oldLine] & kNamedAbove;
    const std::uint32_t later = old_.states[old_.state[oldLine]].retro;
    cover(namedAbove, waiting_ == kNone ? line : waiting_, line);
    waiting_ = kNone;
    if (namedAbove) {
        // The last token before the line names the call made right after its start.
        if (lastTokenLine_ == kNone) {
            if (preRetro_ != later) mismatch_ = true;
        } else {
            endReign();
            // Whether that call begins ranges at its name or not, `later` is what it begins.
            Reign aboveReign;
            aboveReign.functions = true;
            aboveReign.inRun = true;
            aboveReign.trailing = true;
            aboveReign.name = lastTokenLine_;
            aboveReign.nameFold = lastTokenFold_;
            finish(aboveReign, later, line);
        }
    } else if (reign_.inRun) {
        finish(reign_, later, line);
    } else if (preRetro_ != later) {
        mismatch_ = true;
    }
    end = line;
    oldEnd = oldLine;
    return !mismatch_;
}

// The pass stops before the state has settled: the lines from `line` on keep their old analysis
// for a later pass to compare with. The call named in the pass counts the ranges it began so far;
// a later pass that finds more starts again at the call's name.
bool LineAnalysis::Run::stop(std::size_t line, std::size_t oldLine) {
    if (reign_.inRun) finish(reign_, 0, 0);
    end = line;
    oldEnd = oldLine;
    stopped = true;
    return true;
}

bool LineAnalysis::Run::endOfText() {
    if (waiting_ != kNone || !covered_)
        cover(false, waiting_ == kNone ? newCount_ : waiting_, newCount_);
    waiting_ = kNone;
    endReign();
    end = newCount_;
    oldEnd = hasOld_ ? old_.lines() : 0;
    return !mismatch_;
}

bool LineAnalysis::Run::go(std::size_t from, Walk w, std::uint32_t retro, std::size_t keptBefore,
                           std::size_t settleFrom, std::size_t limit) {
    start = from;
    stopped = false;
    level.clear();
    uses.clear();
    state.clear();
    flags.clear();
    states.clear();
    reign_ = Reign{};
    reign_.functions = w.reader.callNamesFunctions();
    preRetro_ = retro;
    covered_ = false;
    oldNamedAboveAtStart_ = hasOld_ && from < old_.lines() && (old_.flags[from] & kNamedAbove);
    mismatch_ = false;
    waiting_ = kNone;
    lastTokenLine_ = kNone;
    std::size_t kept = keptBefore;

    struct Handler {
        Run& run;
        std::size_t line;
        bool mayCallAbove;
        void firstToken(bool namedAbove) {
            run.cover(namedAbove && mayCallAbove, run.waiting_ == kNone ? line : run.waiting_,
                      line + 1);
            run.waiting_ = kNone;
        }
        void call(bool here, bool functions) {
            const bool aboveInRun = !here && run.lastTokenLine_ != kNone;
            // A call named before the pass comes first in it: the count the pass started with
            // is that call's (its cover was checked), and the call before it had nothing left.
            if (here || aboveInRun) run.endReign();
            Reign& r = run.reign_;
            r = Reign{};
            r.functions = functions;
            if (here) {
                r.inRun = true;
                r.name = line;
            } else if (aboveInRun) {
                r.inRun = true;
                r.trailing = true;
                r.name = run.lastTokenLine_;
                r.nameFold = run.lastTokenFold_;
            }
        }
        void retroUse() {
            Reign& r = run.reign_;
            if (r.inRun) {
                ++r.uses;
                if (!r.useLines.empty() && r.useLines.back().first == line)
                    ++r.useLines.back().second;
                else
                    r.useLines.emplace_back(line, 1);
            } else if (run.preRetro_ == 0) {
                run.mismatch_ = true;  // it begins more ranges than before
            } else {
                --run.preRetro_;
            }
        }
    };

    for (std::size_t line = from;; ++line) {
        if (line == newCount_) return endOfText();
        if (hasOld_ && line >= settleFrom) {
            const std::size_t oldLine = line - inserted_ + removed_;
            if (oldLine < old_.lines() && old_.state[oldLine] != kNoState) {
                if (w.sameAs(old_.states[old_.state[oldLine]], old_.carry(oldLine)))
                    return settle(line, oldLine);
                // A pass stops only where it leaves nothing to check: no line waiting for its
                // cover, and no call named before the pass with ranges still to begin.
                if (line > limit && waiting_ == kNone && (reign_.inRun || preRetro_ == 0))
                    return stop(line, oldLine);
            }
        }
        const std::uint32_t open = w.brace + w.cond;
        if (kept == kNone || line - kept >= kStateSpacing || line == kept) {
            state.push_back(static_cast<std::uint32_t>(states.size()));
            states.push_back({w.brace, w.cond, 0, w.reader.bits()});
            kept = line;
        } else {
            state.push_back(kNoState);
        }
        level.push_back(open);
        uses.push_back(0);
        flags.push_back(static_cast<std::uint8_t>(w.carry));

        Handler h{*this, line, w.reader.lastIsName()};
        const LineFacts f = ReadLine(src_.line(line), w, h);
        if (mismatch_) return false;
        if (!f.anyToken) {
            if (h.mayCallAbove) {
                if (waiting_ == kNone) waiting_ = line;
            } else {
                cover(false, line, line + 1);
            }
        }
        const auto [own, header] = f.fold.local(0, false);
        level[at(line)] = static_cast<std::uint32_t>(level[at(line)] + own);
        std::uint8_t& fl = flags[at(line)];
        fl |= static_cast<std::uint8_t>(static_cast<std::uint8_t>(f.head) << kHeadShift);
        if (header) fl |= kHeader;
        if (f.called) fl |= kCalled;
        if (f.callHereAtEnd && reign_.inRun && reign_.name == line) reign_.nameFold = f.fold;
        if (f.anyToken) {
            lastTokenLine_ = line;
            lastTokenFold_ = f.fold;
        }
        if (mismatch_) return false;
    }
}

std::pair<Walk, std::uint32_t> LineAnalysis::Store::stateAt(const LineSource& src, std::size_t line,
                                                            std::size_t& kept) const {
    // The stale line's own kept state is the old one: start below it.
    kept = line == stale ? line - 1 : line;
    while (state[kept] == kNoState) --kept;
    const State& s = states[state[kept]];
    Walk w;
    w.brace = s.brace;
    w.cond = s.cond;
    w.reader = BlockReader::FromBits(s.reader);
    w.carry = carry(kept);
    std::uint32_t retro = s.retro;
    struct Handler {
        std::uint32_t& retro;
        void firstToken(bool) {}
        void call(bool, bool) {}
        void retroUse() {
            if (retro) --retro;
        }
    } h{retro};
    for (std::size_t l = kept; l < line; ++l) {
        const LineFacts f = ReadLine(src.line(l), w, h);
        // What the next line's start is covered by: the ranges still to come from the call named
        // by this line's last token, the ones of the call named on this line, or the rest.
        if (flags[l + 1] & kNamedAbove)
            retro = f.anyToken ? uses[l] : retro;
        else if (f.callHereAtEnd)
            retro = uses[l];
    }
    return {w, retro};
}

LineAnalysis::LineAnalysis() : store_(std::make_unique<Store>()) {}
LineAnalysis::~LineAnalysis() = default;
LineAnalysis::LineAnalysis(LineAnalysis&&) noexcept = default;
LineAnalysis& LineAnalysis::operator=(LineAnalysis&&) noexcept = default;

std::size_t LineAnalysis::lineCount() const { return store_->lines(); }

FoldLevel LineAnalysis::foldLevel(std::size_t line) const {
    return {store_->level[line], (store_->flags[line] & kHeader) != 0};
}

FoldHead LineAnalysis::foldHead(std::size_t line) const {
    const Store& s = *store_;
    // The line that holds the text's last byte heads nothing: what it opens ends there.
    const std::size_t lastByteLine =
        s.lastLineEmpty && s.lines() > 1 ? s.lines() - 2 : s.lines() - 1;
    if (line >= lastByteLine) return FoldHead::None;
    const auto own = static_cast<FoldHead>((s.flags[line] & kHeadBits) >> kHeadShift);
    return own == FoldHead::None && s.uses[line] > 0 ? FoldHead::BraceBelow : own;
}

void LineAnalysis::tokens(std::size_t line, std::string_view text, std::vector<Token>& out) const {
    out.clear();
    Scanner scanner(text, store_->carry(line));
    Token t;
    while (scanner.next(t)) out.push_back(t);
}

std::size_t LineAnalysis::memoryBytes() const {
    const Store& s = *store_;
    return s.level.capacityBytes() + s.uses.capacityBytes() + s.state.capacityBytes() +
           s.flags.capacityBytes() + s.states.capacity() * sizeof(State) +
           s.freeStates.capacity() * sizeof(std::uint32_t);
}

LineChanges LineAnalysis::reset(const LineSource& text) {
    Run run(*store_, text, false, 0, 0);
    run.level.reserve(text.lineCount());
    run.uses.reserve(text.lineCount());
    run.state.reserve(text.lineCount());
    run.flags.reserve(text.lineCount());
    run.go(0, Walk{}, 0, kNone, 0, kAll);
    Store& s = *store_;
    s.level.assign(std::move(run.level));
    s.uses.assign(std::move(run.uses));
    s.state.assign(std::move(run.state));
    s.flags.assign(std::move(run.flags));
    s.states = std::move(run.states);
    s.freeStates.clear();
    s.stale = kNone;
    s.lastLineEmpty = text.lineCount() == 0 || text.line(text.lineCount() - 1).empty();
    const LineSpan all{0, text.lineCount()};
    return {all, all};
}

LineChanges LineAnalysis::edit(const LineSource& text, std::size_t first, std::size_t removed,
                               std::size_t inserted, std::size_t analyseTo) {
    const std::size_t oldCount = store_->lines();
    if (oldCount == 0 || first + removed > oldCount || text.lineCount() == 0 ||
        oldCount - removed + inserted != text.lineCount())
        return reset(text);
    return pass(text, first, removed, inserted, analyseTo);
}

LineChanges LineAnalysis::analyse(const LineSource& text, std::size_t to) {
    if (store_->stale == kNone) return {};
    if (text.lineCount() != store_->lines()) return reset(text);
    return pass(text, store_->stale, 0, 0, to);
}

std::size_t LineAnalysis::analysedTo() const {
    return store_->stale == kNone ? store_->lines() : store_->stale;
}

LineChanges LineAnalysis::pass(const LineSource& text, std::size_t first, std::size_t removed,
                               std::size_t inserted, std::size_t limit) {
    Store& s = *store_;
    const std::size_t oldCount = s.lines();
    // The pass starts at the first changed line, or at the first line not analysed yet; it
    // settles past both.
    std::size_t from = std::min(first, oldCount - 1);
    std::size_t settleFrom = first + inserted;
    if (s.stale != kNone) {
        from = std::min(from, s.stale);
        const std::size_t stale = s.stale < first              ? s.stale
                                  : s.stale >= first + removed ? s.stale - removed + inserted
                                                               : first + inserted;
        settleFrom = std::max(settleFrom, stale);
    }
    Run run(s, text, true, removed, inserted);
    for (;;) {
        std::size_t kept = 0;
        const auto [w, retro] = s.stateAt(text, from, kept);
        if (run.go(from, w, retro, kept, settleFrom, limit)) break;
        if (from == 0) return reset(text);  // nothing comes before the first line
        // A call named before `from` begins another number of ranges than it did: start again
        // at its name, where nothing before changes. The call is the last one made before
        // `from`; when its "(" is the first token of its line, its name is the last token of an
        // earlier line.
        std::size_t name = from;
        while (name > 0 && !(s.flags[name - 1] & kCalled)) --name;
        if (name > 0) --name;
        while (name > 0 && (s.flags[name] & kNamedAbove)) --name;
        from = name;
    }

    // The changes, before the old analysis is replaced.
    LineChanges changes;
    changes.tokens = {first, first + inserted};
    std::size_t foldFirst = kNone, foldEnd = 0;
    for (std::size_t l = run.start; l < run.end; ++l) {
        const std::size_t i = l - run.start;
        bool same = false, sameCarry = false;
        std::size_t o = kNone;
        if (l < first)
            o = l;
        else if (l >= first + inserted)
            o = l - inserted + removed;
        if (o != kNone) {
            same = s.level[o] == run.level[i] && (s.flags[o] & kHeader) == (run.flags[i] & kHeader);
            sameCarry = s.carry(o) == static_cast<Carry>(run.flags[i] & kCarryBits);
        }
        if (!same) {
            foldFirst = std::min(foldFirst, l);
            foldEnd = l + 1;
        }
        if (!sameCarry) {
            changes.tokens.first = std::min(changes.tokens.first, l);
            changes.tokens.end = std::max(changes.tokens.end, l + 1);
        }
    }
    changes.folds = foldFirst == kNone ? LineSpan{first, first} : LineSpan{foldFirst, foldEnd};

    // The new lines' kept states take the places of the old ones'.
    for (std::size_t l = run.start; l < run.oldEnd; ++l)
        if (s.state[l] != kNoState) s.freeStates.push_back(s.state[l]);
    for (std::uint32_t& k : run.state) {
        if (k == kNoState) continue;
        const State st = run.states[k];
        if (!s.freeStates.empty()) {
            k = s.freeStates.back();
            s.freeStates.pop_back();
            s.states[k] = st;
        } else {
            k = static_cast<std::uint32_t>(s.states.size());
            s.states.push_back(st);
        }
    }
    const std::size_t oldLines = run.oldEnd - run.start, newLines = run.end - run.start;
    s.level.replace(run.start, oldLines, run.level.data(), newLines);
    s.uses.replace(run.start, oldLines, run.uses.data(), newLines);
    s.state.replace(run.start, oldLines, run.state.data(), newLines);
    s.flags.replace(run.start, oldLines, run.flags.data(), newLines);
    s.lastLineEmpty = text.lineCount() == 0 || text.line(text.lineCount() - 1).empty();
    s.stale = run.stopped ? run.end : kNone;
    return changes;
}

}  // namespace kw::syntax
