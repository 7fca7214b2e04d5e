#include "hoverscreenreader.h"

#include "hoverlookup.h"

HoverScreenReader::HoverScreenReader(const CEDict &dict)
    : m_dict(dict)
{
}

void HoverScreenReader::read(const ReadRequest &request, std::function<void(ReadAnswer)> done)
{
    // The lookup's points run y downwards; the hover read takes the window
    // system's, y upwards from the first screen's bottom (the flip is its own inverse).
    const QPointF point = HoverLookup::cocoaToScreen(request.point);
    const std::optional<QString> app = request.app.isEmpty() || request.app == u"?"
        ? std::nullopt : std::optional<QString>(request.app);
    HoverLookup::lookup(point, m_dict, request.scale, request.snapshot, app, request.generation, &m_receiver,
                        [done = std::move(done)](quint64, std::optional<HoverResult> result) {
                            ReadAnswer answer;
                            answer.result = std::move(result);
                            if (!answer.result)
                                answer.unlistedLang = HoverLookup::unlistedLang();
                            done(answer);
                        },
                        request.superseded);
}

void HoverScreenReader::prepare(QPointF point, const Snapshot &snapshot)
{
    HoverLookup::prepareRead(point, snapshot);
}
