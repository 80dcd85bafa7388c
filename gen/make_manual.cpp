// Makes the user's manual beside the program at build time: one HTML page of
// every chapter of docs/manual (Markdown, in name order) with a list of
// contents that links each chapter.
//   torvel_make_manual <output .html> <chapter.md>...
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>

namespace {

struct Chapter {
    QString Title;
    QString Body;  // HTML
};

// The chapter's title is its first heading line.
QString Title_Of(const QString& markdown, const QString& fallback) {
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1String("# "))) return t.mid(2).trimmed();
    }
    return fallback;
}

// What lies between the body tags of the page Qt makes of the chapter.
QString Body_Of(const QString& html) {
    const qsizetype open = html.indexOf(QLatin1String("<body"));
    const qsizetype start = open < 0 ? -1 : html.indexOf(QLatin1Char('>'), open);
    const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
    if (start < 0 || end < start) return html;
    return html.mid(start + 1, end - start - 1);
}

QString Escaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <manual.html> <chapter.md>...\n", argv[0]);
        return 2;
    }
    QStringList paths;
    for (int i = 2; i < argc; ++i) paths << QString::fromLocal8Bit(argv[i]);
    std::sort(paths.begin(), paths.end(),
              [](const QString& a, const QString& b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });

    QList<Chapter> chapters;
    for (const QString& path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s could not be read\n", qPrintable(path));
            return 1;
        }
        const QString markdown = QString::fromUtf8(f.readAll());
        QTextDocument doc;
        doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
        chapters.append({Title_Of(markdown, QFileInfo(path).completeBaseName()), Body_Of(doc.toHtml())});
    }

    QString page;
    page += QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>TORVEL User's Manual</title>\n<style>\n"
        "body { font-family: sans-serif; max-width: 52em; margin: 1em auto; padding: 0 1em; line-height: 1.4; }\n"
        "table { border-collapse: collapse; margin: 0.5em 0; }\n"
        "td, th { border: 1px solid #999; padding: 2px 6px; }\n"
        "code { font-family: monospace; }\n"
        // Two columns of contents: each number stands inside its own entry, and a
        // wrapped title hangs under its text, so the numbers of the second column
        // never overlap the ends of the first column's entries (on screen or paper).
        "nav ol { columns: 2; column-gap: 2em; padding-left: 0; list-style-position: inside; }\n"
        "nav li { break-inside: avoid; padding-left: 2em; text-indent: -2em; }\n"
        "section { border-top: 1px solid #ccc; margin-top: 2em; }\n"
        // On paper a heading stays on the page of the text it heads, and a
        // paragraph, list item or table row is not split over two pages.
        "h1, h2, h3, h4 { break-after: avoid; page-break-after: avoid; break-inside: avoid; }\n"
        "p, li, tr { orphans: 3; widows: 3; }\n"
        "tr, li { break-inside: avoid; }\n"
        "</style>\n</head>\n<body>\n");
    page += QStringLiteral("<h1>TORVEL User's Manual</h1>\n<nav id=\"contents\">\n<h2>Contents</h2>\n<ol>\n");
    for (int i = 0; i < chapters.size(); ++i)
        page += QStringLiteral("<li><a href=\"#chapter-%1\">%2</a></li>\n").arg(i + 1).arg(Escaped(chapters[i].Title));
    page += QStringLiteral("</ol>\n</nav>\n");
    for (int i = 0; i < chapters.size(); ++i) {
        page += QStringLiteral("<section id=\"chapter-%1\">\n").arg(i + 1);
        page += chapters[i].Body;
        page += QStringLiteral("\n<p><a href=\"#contents\">Contents</a></p>\n</section>\n");
    }
    page += QStringLiteral("</body>\n</html>\n");

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(page.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
