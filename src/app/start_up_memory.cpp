#include "app/start_up_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace kw::gui {

namespace {

// The heap grows by this much address space at a time; only the pages touched cost memory.
constexpr std::size_t kHeapStep = 64u << 20;
constexpr std::uintptr_t kLargePage = 2u << 20;

void KeepTheHeapInLargePages() {
    // Blocks up to 32 MiB come from the heap (an image, the backing store), which is never
    // given back in pieces smaller than 256 MiB.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, static_cast<int>(kHeapStep));
    // One block larger than what the heap has free makes it grow by a whole step; that step is
    // marked for large pages.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile grow = malloc(1 << 20);
    free(grow);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
    if (after > from) madvise(reinterpret_cast<void*>(from), after - from, MADV_HUGEPAGE);
}

}  // namespace

void PrepareStartUpMemory() {
    KeepTheHeapInLargePages();
    // A user who chose otherwise keeps the choice.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace kw::gui
