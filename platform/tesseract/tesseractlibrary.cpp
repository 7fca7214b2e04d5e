/*
 * Opens the recognition library at run time and looks up its C functions by name into one table
 * shared by the whole process. The first call of `get` does the work, and every later call, from
 * any thread, returns the same outcome: the filled table, or null if the open or a single lookup
 * failed.
 */
#include "tesseractlibrary.h"

#include <QtGlobal>
#include <dlfcn.h>
#include <mutex>

#ifndef ORLYN_TESSERACT_LIBRARY
// A name without a slash is looked for along the dynamic loader's search path; a build may define
// another name or a full path.
#define ORLYN_TESSERACT_LIBRARY "libtesseract.so.5"
#endif

namespace {

template<typename F>
bool resolve(void *handle, F &function, const char *name)
{
    // `F` comes from the field passed in, so the compiler cannot tell a name paired with the wrong
    // field: check each pair by hand.
    function = reinterpret_cast<F>(::dlsym(handle, name));
    if (!function)
        qWarning("Orlyn: the recognition library has no %s", name);
    return function != nullptr;
}

} // namespace

const TesseractLibrary *TesseractLibrary::get()
{
    static TesseractLibrary library;
    static bool opened = false;
    static std::once_flag once;
    // Threads that arrive during the first call wait here until it returns, so `opened` needs no
    // lock. A failure returns normally and counts as done: it is not tried again.
    std::call_once(once, [] {
        // Kept open for as long as the program runs: engines live that long.
        void *handle = ::dlopen(ORLYN_TESSERACT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        // With `RTLD_NOW`, a symbol that cannot be bound fails the open here rather than a call
        // during a read.
        if (!handle) {
            qWarning("Orlyn: cannot open the recognition library: %s", ::dlerror());
            return;
        }
        TesseractLibrary &l = library;
        // The chain stops at the first missing function, so just that one is logged and the fields
        // after it stay null.
        opened = resolve(handle, l.create, "TessBaseAPICreate") && resolve(handle, l.destroy, "TessBaseAPIDelete")
                 && resolve(handle, l.end, "TessBaseAPIEnd")
                 && resolve(handle, l.clearPersistentCache, "TessBaseAPIClearPersistentCache")
                 && resolve(handle, l.setVariable, "TessBaseAPISetVariable")
                 && resolve(handle, l.init, "TessBaseAPIInit2") && resolve(handle, l.clear, "TessBaseAPIClear")
                 && resolve(handle, l.setPageSegMode, "TessBaseAPISetPageSegMode")
                 && resolve(handle, l.setImage, "TessBaseAPISetImage")
                 && resolve(handle, l.setSourceResolution, "TessBaseAPISetSourceResolution")
                 && resolve(handle, l.recognize, "TessBaseAPIRecognize")
                 && resolve(handle, l.iterator, "TessBaseAPIGetIterator")
                 && resolve(handle, l.deleteIterator, "TessResultIteratorDelete")
                 && resolve(handle, l.pageIterator, "TessResultIteratorGetPageIterator")
                 && resolve(handle, l.next, "TessResultIteratorNext")
                 && resolve(handle, l.text, "TessResultIteratorGetUTF8Text")
                 && resolve(handle, l.deleteText, "TessDeleteText")
                 && resolve(handle, l.confidence, "TessResultIteratorConfidence")
                 && resolve(handle, l.isAtBeginningOf, "TessPageIteratorIsAtBeginningOf")
                 && resolve(handle, l.boundingBox, "TessPageIteratorBoundingBox")
                 && resolve(handle, l.createMonitor, "TessMonitorCreate")
                 && resolve(handle, l.deleteMonitor, "TessMonitorDelete")
                 && resolve(handle, l.setCancelFunc, "TessMonitorSetCancelFunc")
                 && resolve(handle, l.setCancelThis, "TessMonitorSetCancelThis");
    });
    return opened ? &library : nullptr;
}
