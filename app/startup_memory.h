#pragma once
// Memory that start-up is about to write, brought in ahead: one call per range
// instead of one page fault per page.
//
// The first write to a page of fresh memory stops the program for a page
// fault. On a virtual machine a fault is dear: about 10 µs each on the
// machines Orrimax is measured on, where asking the kernel to populate a
// whole range at once (madvise with MADV_POPULATE_WRITE, Linux 5.14 and
// later) costs about 1 µs a page. Before the main window is on screen the
// main thread writes two large ranges page by page:
//   - the heap, which grows by some 2 MB while the window is built and
//     painted (489 faults);
//   - the window's image, into which it is painted: 2.7 MB for the main
//     window at 1x (671 faults), written whole by the first paint.
// Together these faults took some 9 ms of the 90 ms before the first paint.
// Populated ahead, the same pages cost a fraction of that, and no more memory
// is used: start-up writes every page brought in. Where the kernel lacks the
// call, the pages fault in one by one as before.
#include <QObject>

#include <cstddef>

class QApplication;
class QImage;

namespace orrimax {

// Makes the pages holding [begin, begin + bytes) present and writable, the
// whole range in one call. Best effort: nothing happens where the kernel
// cannot.
void populateMemory(const void* begin, std::size_t bytes);

// The pages holding the image's pixels.
void populateImageMemory(const QImage& image);

// The part of the heap set aside by reserveStartupHeap.
struct HeapReserve {
    const char* begin = nullptr;
    const char* end = nullptr;
};

// Grows the heap by about `bytes`, populated, and gives it back to the
// allocator for the allocations that follow. It is taken in blocks small
// enough to come from the heap (the allocator maps 128 kB and more apart),
// one after the other; all but the last are freed, and merge into one free
// range that later allocations are cut from. The last block stays allocated
// for the life of the process: freed too, the range would merge into the
// heap's top and go back to the system unused. Call it first thing in main.
HeapReserve reserveStartupHeap(std::size_t bytes);

// Populates each window's image when the window is first exposed, before Qt
// paints into it: an application-wide filter that, at a top-level window's
// expose, has the window's backing store make its image at the window's size
// (Qt would make it at the same size a moment later, before painting) and
// populates it. A window whose image already has its size is left alone.
class WindowImagePopulation : public QObject {
    Q_OBJECT
public:
    // Once per application; a second call changes nothing.
    static void install(QApplication* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowImagePopulation(QObject* parent) : QObject(parent) {}
};

}  // namespace orrimax
