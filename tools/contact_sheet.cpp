// SPDX-FileCopyrightText: 2026 The Brisola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// contact_sheet MEDIA_DIR OUT_PNG: every rendered picture on one sheet, each
// on the ground it is shown on and labelled with its path, to review the art.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// Gathers the PNG files below a directory, sorts them by relative path and paints them into a grid
// that is saved as one image. That relative path does triple duty: it is the sort key, it picks
// the ground colour through groundFor, and it is the label. Exit status 2 means wrong usage, 1
// that the sheet could not be written.
struct Entry {
    QString path;
    QImage image;
};

// The pictures of the weather panel lie on green, the link icons on purple.
QColor groundFor(const QString& path)
{
    if (path.startsWith("Wetter/")) return QColor("#34C759");
    if (path.startsWith("Extras/")) return QColor("#AF52DE");
    if (path.startsWith("Seenot/tea")) return QColor("#BFA600");
    // The dot ends the base name, so seenot.png matches but a longer name such as seenot_x.png
    // falls through to the grey.
    if (path.startsWith("Seenot/seenot.")) return QColor("#30B0C7");
    return QColor("#EFEFEF");
}

}  // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: contact_sheet MEDIA_DIR OUT_PNG\n");
        return 2;
    }
    const QDir media(QString::fromLocal8Bit(argv[1]));
    QList<Entry> entries;
    QDirIterator it(media.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains("@2x")) continue;
        entries.append({media.relativeFilePath(file), QImage(file)});
    }
    // QDirIterator promises no order; sorting keeps the layout the same from run to run.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });

    constexpr int cell = 280, label_height = 30, columns = 8;
    // Rounds up: 9 pictures give (9 + 7) / 8 = 2 rows. None give 0, which qMax lifts to 1 because
    // an image of zero height would be null.
    const int rows = (int(entries.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, qMax(1, rows) * (cell + label_height), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont("DejaVu Sans", 7));
    for (int i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const QRect box((i % columns) * cell, (i / columns) * (cell + label_height), cell, cell + label_height);
        const QSize shown = e.image.size().boundedTo(QSize(cell - 10, cell - 10));
        const QRect target(box.x() + (cell - shown.width()) / 2, box.y() + (cell - shown.height()) / 2, shown.width(),
                           shown.height());
        // Reaches 3 pixels past the picture, so the ground shows as a rim even around an opaque
        // one.
        painter.fillRect(target.adjusted(-3, -3, 3, 3), groundFor(e.path));
        painter.drawImage(target, e.image.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        painter.drawText(QRect(box.x(), box.y() + cell, cell, label_height), Qt::AlignCenter | Qt::TextWrapAnywhere,
                         e.path);
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "error: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
