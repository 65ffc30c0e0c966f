#include "donate_part.h"

#include "console.h"
#include "link_button.h"
#include "links.h"
#include "media.h"

namespace {

constexpr const char* kAppeal =
    "Damit ich weiterhin wunderbare kostenlose Updates bereitstellen kann, würde ich mich sehr über jede "
    "Unterstürtzung freuen. Die Hälfte geht an die SEENOTRETTER! - Tranzparenzbericht findet sich auf der "
    "Brisola Webseite - Oder Spenden Sie direkt!";

// Points were chosen for 72-dpi screens; at 96 dpi the appeal at 18pt runs
// past its box and loses its end. It takes the free height above the tip
// button and the largest size, up to 18pt, at which every word shows.
constexpr QRect kAppealRect(215, 35, 300, 245);

QString appeal_style(int pointSize)
{
    return QStringLiteral("background-color: rgba(255, 255, 255, 0); font-size: %1pt; border: none;").arg(pointSize);
}

int fitting_point_size(QLabel* label, int largest)
{
    for (int size = largest; size > 8; --size) {
        label->setStyleSheet(appeal_style(size));
        label->ensurePolished();
        const QRect needed = QFontMetrics(label->font()).boundingRect(
            QRect(QPoint(), kAppealRect.size()), Qt::TextWordWrap | Qt::AlignJustify, label->text());
        if (needed.height() <= kAppealRect.height()) return size;
    }
    return 8;
}

}  // namespace

DonatePart::DonatePart(QWidget* parent) : Panel(parent, panel_frame_style(u"#30B0C7"))
{
    label_image = new QLabel(this);
    label_image->setObjectName("label_image");
    label_image->setStyleSheet("border: none;");
    label_image->setPixmap(media::pixmap("media/Seenot/seenotBanner.png"));
    label_image->setAccessibleName("Seenotretter");
    label_image->setGeometry(40, 25, 120, 450);

    donate_me_button = make_link_button(this, "  Kaufe mir einen Tee \n  (Kaffee)", QRect(215, 290, 300, 70),
                                        "media/Seenot/tea.png", {18, QSize(70, 70), 10, "#BFA600"});
    connect(donate_me_button, &QPushButton::clicked, this, &DonatePart::donate_me);
    donate_seenot_button = make_link_button(this, "  Spende direkt auf \n  Seenotretter", QRect(215, 390, 300, 70),
                                            "media/Seenot/seenot.png", {18, QSize(70, 70), 10, "#30B0C7"});
    connect(donate_seenot_button, &QPushButton::clicked, this, &DonatePart::donate_seenot);

    label_text = new QLabel(QString::fromUtf8(kAppeal), this);
    label_text->setObjectName("label_text");
    label_text->setTextFormat(Qt::PlainText);
    label_text->setWordWrap(true);
    label_text->setAlignment(Qt::AlignJustify);
    label_text->setStyleSheet(appeal_style(fitting_point_size(label_text, 18)));
    label_text->setGeometry(kAppealRect);
}

void DonatePart::donate_me()
{
    console::line("Donate Me Clicked!");
    links::open(links::kTip);
}

void DonatePart::donate_seenot()
{
    console::line("Donate Seenot Clicked!");
    links::open(links::kSeenotretter);
}
