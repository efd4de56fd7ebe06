#include "app/startup_memory.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace orrimax {

namespace {

// Under the allocator's 128 kB threshold, so each block comes from the heap.
constexpr std::size_t kHeapBlock = 64 * 1024;
constexpr std::size_t kMostHeapBlocks = 64;

// The block that keeps the reserve apart from the heap's top (see the header);
// held here so that it stays reachable.
void* heldHeapBlock = nullptr;

}  // namespace

void populateMemory(const void* begin, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (begin == nullptr || bytes == 0) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    const auto from = first & ~(page - 1);  // madvise takes whole pages from a page's start
    // Contents are left as they are; a failure (an older kernel, memory the
    // call does not apply to) leaves the pages to fault in when written.
    madvise(reinterpret_cast<void*>(from), first + bytes - from, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)bytes;
#endif
}

void populateImageMemory(const QImage& image) {
    populateMemory(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
}

HeapReserve reserveStartupHeap(std::size_t bytes) {
    std::array<void*, kMostHeapBlocks> blocks{};
    const std::size_t wanted = std::min(bytes / kHeapBlock + 1, kMostHeapBlocks);  // + the one held
    std::size_t count = 0;
    while (count < wanted && (blocks[count] = std::malloc(kHeapBlock)) != nullptr) ++count;
    if (count == 0) return {};
    void** const first = blocks.data();  // a pointer: std::array's iterators need not be
    void** const last = first + count;
    std::sort(first, last, std::less<void*>());
    for (void** block = first; block != last; ++block) populateMemory(*block, kHeapBlock);
    if (heldHeapBlock != nullptr) std::free(heldHeapBlock);
    heldHeapBlock = *(last - 1);  // the highest, next to the heap's top
    for (void** block = first; block != last - 1; ++block) std::free(*block);
    return {static_cast<const char*>(*first), static_cast<const char*>(heldHeapBlock)};
}

void WindowImagePopulation::install(QApplication* application) {
    if (application->findChild<WindowImagePopulation*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
    application->installEventFilter(new WindowImagePopulation(application));
}

bool WindowImagePopulation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Expose || !watched->isWindowType()) return false;
    const auto* window = static_cast<QWindow*>(watched);
    if (!window->isExposed()) return false;
    const auto widgets = QApplication::topLevelWidgets();
    const auto owner = std::find_if(widgets.begin(), widgets.end(),
                                    [window](QWidget* widget) { return widget->windowHandle() == window; });
    if (owner == widgets.end()) return false;
    QWidget* const widget = *owner;
    QBackingStore* const store = widget->backingStore();
    if (store == nullptr || store->size() == widget->size()) return false;
    store->resize(widget->size());
    QPaintDevice* const device = store->paintDevice();
    if (device != nullptr && device->devType() == QInternal::Image) populateImageMemory(*static_cast<QImage*>(device));
    return false;
}

}  // namespace orrimax
