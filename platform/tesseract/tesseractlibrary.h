#pragma once

#include <tesseract/capi.h>

// The recognition library, opened at the first engine's load (or ahead of
// it, at the pointer's first move of the session) rather than with the
// program: it and what it needs (its image, network and archive libraries)
// are several hundred pages the dynamic loader would map and relocate at
// every start, before the tray icon shows, for users whose reads all succeed
// through Accessibility. Its C interface, resolved once; any thread.
struct TesseractLibrary
{
    decltype(&TessBaseAPICreate) create;
    decltype(&TessBaseAPIDelete) destroy;
    decltype(&TessBaseAPIEnd) end;
    decltype(&TessBaseAPIClearPersistentCache) clearPersistentCache;
    decltype(&TessBaseAPISetVariable) setVariable;
    decltype(&TessBaseAPIInit2) init;
    decltype(&TessBaseAPIClear) clear;
    decltype(&TessBaseAPISetPageSegMode) setPageSegMode;
    decltype(&TessBaseAPISetImage) setImage;
    decltype(&TessBaseAPISetSourceResolution) setSourceResolution;
    decltype(&TessBaseAPIRecognize) recognize;
    decltype(&TessBaseAPIGetIterator) iterator;
    decltype(&TessResultIteratorDelete) deleteIterator;
    decltype(&TessResultIteratorGetPageIterator) pageIterator;
    decltype(&TessResultIteratorNext) next;
    decltype(&TessResultIteratorGetUTF8Text) text;
    decltype(&TessDeleteText) deleteText;
    decltype(&TessResultIteratorConfidence) confidence;
    decltype(&TessPageIteratorIsAtBeginningOf) isAtBeginningOf;
    decltype(&TessPageIteratorBoundingBox) boundingBox;
    decltype(&TessMonitorCreate) createMonitor;
    decltype(&TessMonitorDelete) deleteMonitor;
    decltype(&TessMonitorSetCancelFunc) setCancelFunc;
    decltype(&TessMonitorSetCancelThis) setCancelThis;

    // The library, opened at the first call; null when it cannot be opened
    // or lacks a function (then nothing is recognised).
    static const TesseractLibrary *get();
};
