// Memory brought in ahead of start-up's writes: an image's pixels and a
// reserve of heap are present once populated, the reserve is what later
// allocations are cut from, and a window still paints, at its size, when its
// image is made and populated at its first expose.
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/startup_memory.h"

using namespace orrimax;

namespace {

// How many of the pages holding [begin, begin + bytes) are in memory, and
// how many pages that is.
struct Residency {
    std::size_t present = 0;
    std::size_t pages = 0;
};

Residency residency(const void* begin, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    const auto from = first & ~(page - 1);
    const std::size_t pages = (first + bytes - from + page - 1) / page;
    std::vector<unsigned char> flags(pages);
    if (mincore(reinterpret_cast<void*>(from), pages * page, flags.data()) != 0) return {0, pages};
    Residency r{0, pages};
    for (unsigned char f : flags) r.present += f & 1u;
    return r;
}

class RedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

}  // namespace

class StartupMemoryTest : public QObject {
    Q_OBJECT

private slots:
    // The reserve is present, of the size asked, and a later allocation is
    // cut from it rather than from fresh heap. First of the tests, as at the
    // start of main: once a large block has been freed, the allocator gives
    // its heap's top back to the system far less readily, and a reserve that
    // merged into the top would no longer be lost.
    void heapReserveIsPresentAndReused() {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
        QSKIP("the reserve's reuse is the GNU C library allocator's");
#endif
        constexpr std::size_t kAsked = 1024 * 1024;
        const HeapReserve reserve = reserveStartupHeap(kAsked);
        QVERIFY(reserve.begin != nullptr);
        const auto size = static_cast<std::size_t>(reserve.end - reserve.begin);
        QVERIFY2(size >= kAsked, qPrintable(QStringLiteral("%1 bytes reserved").arg(size)));
        const Residency present = residency(reserve.begin, size);
        QCOMPARE(present.present, present.pages);

        void* const later = std::malloc(100 * 1024);
        const auto* at = static_cast<const char*>(later);
        const bool inside = at >= reserve.begin && at + 100 * 1024 <= reserve.end;
        std::free(later);
        QVERIFY2(inside, "a later allocation came from outside the reserve");
    }

    // A large image's pixels are fresh pages, not yet written; populated,
    // every page holding them is present, the first and last included.
    void populatedImageIsPresent() {
#ifndef MADV_POPULATE_WRITE
        QSKIP("the kernel headers know no populating call");
#endif
        QImage image(1500, 1100, QImage::Format_RGB32);  // 6.6 MB: mapped apart by the allocator, untouched
        const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
        const Residency before = residency(image.constBits(), bytes);
        QVERIFY2(before.present < before.pages / 2, "the image's pages were written before the test");
        populateImageMemory(image);
        const Residency after = residency(image.constBits(), bytes);
        QCOMPARE(after.present, after.pages);
    }

    // The window's image, made and populated at the first expose, is the one
    // the window is painted into, at the window's size.
    void windowPaintsIntoItsPopulatedImage() {
        WindowImagePopulation::install(qApp);
        WindowImagePopulation::install(qApp);  // as by a second start: still one filter
        QCOMPARE(qApp->findChildren<WindowImagePopulation*>().size(), 1);
        RedWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.backingStore() != nullptr && window.backingStore()->size() == window.size());
        QPaintDevice* device = window.backingStore()->paintDevice();
        QVERIFY(device != nullptr && device->devType() == QInternal::Image);
        const auto* image = static_cast<QImage*>(device);
        const qreal ratio = window.devicePixelRatioF();
        QCOMPARE(image->size(), (QSizeF(window.size()) * ratio).toSize());
        QTRY_COMPARE(image->pixelColor(image->width() / 2, image->height() / 2), QColor(Qt::red));
    }
};

QTEST_MAIN(StartupMemoryTest)
#include "startup_memory_test.moc"
