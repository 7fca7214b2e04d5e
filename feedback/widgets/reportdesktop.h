#pragma once

#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class ScreenCapture;

// What the report window asks of the desktop: image files chosen by the
// user, and a zone of the screen. Behind an interface so the form runs
// headless in tests.
class ReportDesktop
{
public:
    virtual ~ReportDesktop() = default;
    // The files the user chose (images only offered); empty when cancelled.
    virtual QStringList chooseImageFiles(QWidget *parent) = 0;
    // Lets the user draw a zone and hands its pixels to `done` on the main
    // thread; a null image when cancelled or unreadable.
    virtual void captureZone(std::function<void(QImage)> done) = 0;
};

// The file dialog, and the program's own rubber band over a capture of the
// screen: no outside tool, no temporary file.
class QtReportDesktop : public ReportDesktop
{
public:
    explicit QtReportDesktop(std::shared_ptr<ScreenCapture> capture);
    QStringList chooseImageFiles(QWidget *parent) override;
    void captureZone(std::function<void(QImage)> done) override;

private:
    std::shared_ptr<ScreenCapture> m_capture;
};
