/*
 * Looks up a picture for a word on construction and fills itself in as the answers arrive.
 * WikiPic::fetch first finds the picture's details, then WikiPic::loadImage brings its pixels.
 * showPicture reveals the frame and caption, and setImage puts the pixels in. Both emit loaded, so
 * a listener can be told twice and should re-measure each time.
 */
#include "wikiimage.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"
#include "platform.h"
#include "urlopener.h"
#include "wikipic.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// Wraps the nested type WikiPic::Pic, which cannot be forward-declared, so the header can name it
// without including wikipic.h.
struct WikiPicShown
{
    WikiPic::Pic pic;
};

WikiImage::WikiImage(const QString &word, const QString &lang, const QString &alt, double height, QWidget *parent)
    : QWidget(parent), m_height(height), m_picture(new QLabel), m_caption(new QPushButton)
{
    setObjectName(QStringLiteral("picture"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    m_picture->setObjectName(QStringLiteral("pictureImage"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFixedHeight(int(height));
    m_picture->setStyleSheet(QStringLiteral("QLabel { background: rgba(255,255,255,0.95); border-radius: 8px;"
                                            " padding: 4px; }"));
    m_caption->setObjectName(QStringLiteral("pictureCaption"));
    m_caption->setFlat(true);
    m_caption->setFont(BubbleParts::font(10.5));
    m_caption->setToolTip(Loc::t(QStringLiteral("Ouvrir l'article")));
    m_caption->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; color: %1; }")
                                 .arg(BubbleColors::current().secondaryLabel.name()));
    v->addWidget(m_picture);
    v->addWidget(m_caption);
    m_picture->hide();
    m_caption->hide();
    // Until a picture is found the view takes no space.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // Both searches and the image load may outlive the widget, so each callback checks this
    // pointer first.
    QPointer<WikiImage> self(this);
    WikiPic::fetch(word, lang, [self, alt, lang](std::optional<WikiPic::Pic> pic) {
        if (!self)
            return;
        if (pic) {
            self->showPicture(WikiPicShown{*pic});
            return;
        }
        // A second search makes sense only with a fallback text and a first search that was not
        // already English. Otherwise the view stays hidden.
        if (alt.isEmpty() || lang == u"en")
            return;
        WikiPic::fetch(alt, QStringLiteral("en"), [self](std::optional<WikiPic::Pic> p) {
            if (self && p)
                self->showPicture(WikiPicShown{*p});
        });
    });
}

void WikiImage::showPicture(const WikiPicShown &shown)
{
    const WikiPic::Pic &pic = shown.pic;
    m_picture->show();
    m_caption->setText(QStringLiteral("🖼 ") + pic.title + QStringLiteral(" · Wikipédia"));
    m_caption->show();
    const std::optional<QUrl> page = pic.page;
    // Clears earlier click handlers, so a repeated call would not open several pages at one click.
    disconnect(m_caption, nullptr, nullptr, nullptr);
    connect(m_caption, &QPushButton::clicked, this, [page] {
        if (page)
            if (const auto &opener = Platform::get().urls)
                opener->open(*page);
    });
    QPointer<WikiImage> self(this);
    WikiPic::loadImage(pic.image, [self](QImage image) {
        // When the image cannot be loaded, the caption and the empty frame remain.
        if (self && !image.isNull())
            self->setImage(image);
    });
    emit loaded();
}

void WikiImage::setImage(const QImage &image)
{
    // Takes off the 4 px padding above and below: a height of 120 leaves 112, so a 400×224 image
    // becomes 200×112. The minimum of 1 keeps the scaled height positive for very small views.
    const int h = int(m_height) - 8;
    m_picture->setPixmap(QPixmap::fromImage(image.scaledToHeight(std::max(h, 1), Qt::SmoothTransformation)));
    emit loaded();
}
