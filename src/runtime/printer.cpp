/*
 * Print jobs are laid out in twips and sent to a real printer, a PDF file or a list of recorded
 * items. Printer_Device keeps the state common to them, such as whether a job is open, the page
 * number and the current point, and hands the output to the Do_ methods of the device. The first
 * drawing call opens a job if there is none; End_Doc finishes it and Kill_Doc abandons it.
 * Printer() chooses the device: the one set for tests, or else the single system printer. Fonts
 * are sized in twips too, so text measures and positions share one unit.
 */
#include "runtime/printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPointF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/files.h"
#include "runtime/vb.h"

namespace rt {

// A pen width of the program counts device pixels of a 600-per-inch printer.
static constexpr double Twips_Per_Pen_Unit = Twips_Per_Inch / 600.0;
// The resolution the PDF output is drawn at.
static constexpr int Pdf_Resolution = 1200;

// ------------------------------------------------------------ fonts

namespace {

// Whether every printable ASCII character of the font has one advance: report
// columns are laid out in blanks, so a face that passes keeps them in line.
// Measured unhinted, at a large size, so that the advances are the face's own.
bool Even_Ascii_Advance(const QString& family) {
    // Kerning and hinting are off because both can shift single advances and make an even face
    // look uneven.
    QFont f(family);
    f.setPixelSize(200);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Qt silently puts another font in place of a family it cannot find. Without this check the
    // measurements of the substitute would be credited to the name asked for.
    if (QFontInfo(f).family().compare(family, Qt::CaseInsensitive) != 0) return false;
    const QFontMetricsF m(f);
    const double advance = m.horizontalAdvance(QChar(' '));
    // Written as a negation so that a NaN is refused along with zero and negative advances.
    if (!(advance > 0)) return false;
    // The allowed difference is relative: with an advance of 120 pixels it is 0.00012 pixel,
    // enough for rounding and nothing more. A face that lacks one of the characters fails.
    for (char16_t c = 0x21; c <= 0x7E; ++c)
        if (!m.inFontUcs4(c) || std::abs(m.horizontalAdvance(QChar(c)) - advance) > advance * 1e-6) return false;
    return true;
}

}  // namespace

// Picks the first family that passes Even_Ascii_Advance, in two rounds over one preference list. A
// "Courier New" that is even but not declared fixed-pitch therefore loses to a declared "DejaVu
// Sans Mono" and wins only in the second round. Families appear twice in the list, which costs a
// repeated test but does not change the result.
QString Fixed_Pitch_Family_Among(const QStringList& families) {
    // The listed families of a name: the name itself, and the name with a
    // foundry ("Nimbus Mono PS [urw]") where two foundries give a family.
    auto listed_names = [&](const QString& name) {
        QStringList out;
        for (const auto& f : families)
            if (f.compare(name, Qt::CaseInsensitive) == 0 ||
                (f.startsWith(name + QStringLiteral(" ["), Qt::CaseInsensitive) && f.endsWith(QChar(']'))))
                out << f;
        return out;
    };
    // The faces that stand in for Courier, best first, then the system's own
    // fixed-pitch face, then every family in the order given. (Nimbus Mono PS is
    // no stand-in: its bold lines are taller than its regular ones, so the bold
    // lines of a printed report would stand further apart.)
    QStringList order;
    for (const char* name : {"Courier New", "Courier", "Liberation Mono", "Cousine", "DejaVu Sans Mono"})
        order << listed_names(QString::fromLatin1(name));
    const QString system = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    order << listed_names(system);
    order << families;
    // A family the system declares fixed-pitch first; where there is none, a
    // family whose characters have one advance all the same (some monospaced
    // faces are not declared so).
    for (const QString& f : order)
        if (QFontDatabase::isFixedPitch(f) && Even_Ascii_Advance(f)) return f;
    for (const QString& f : order)
        if (Even_Ascii_Advance(f)) return f;
    // Nothing passed, so the system's fixed-pitch name is returned even though it is untested or
    // has failed.
    return system;
}

// The search measures many fonts, so it runs once; fonts installed while the program runs are not
// considered.
QString Fixed_Pitch_Family() {
    static const QString family = Fixed_Pitch_Family_Among(QFontDatabase::families());
    return family;
}

// Answers are cached under the trimmed lower-case name, so " Arial" and "arial" share an entry.
// Substitutes are cached as well, and a name keeps its first answer until the program ends.
QString Installed_Font_Family(const QString& name) {
    static QHash<QString, QString> cache;
    const QString key = name.trimmed().toLower();
    auto it = cache.find(key);
    if (it != cache.end()) return *it;

    const QStringList installed = QFontDatabase::families();
    // Candidates form the outer loop, so their order decides and not the order of the installed
    // fonts. The name is returned in its installed spelling.
    auto first_installed = [&](const QStringList& candidates) -> QString {
        for (const auto& c : candidates)
            for (const auto& f : installed)
                if (f.compare(c, Qt::CaseInsensitive) == 0) return f;
        return QString();
    };
    QString family;
    // Every name that starts with "courier" takes the tested fixed-pitch face, even if a font of
    // exactly that name is installed.
    if (key.startsWith(QStringLiteral("courier"))) {
        family = Fixed_Pitch_Family();
    } else if (key == QStringLiteral("arial") || key == QStringLiteral("tahoma")) {
        family = first_installed({name.trimmed(), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
        if (family.isEmpty()) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    } else {
        family = first_installed({name.trimmed()});
        if (family.isEmpty()) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    cache.insert(key, family);
    return family;
}

QFont Twip_Font(const QString& name, double size_points, bool bold) {
    QFont f(Installed_Font_Family(name));
    if (name.trimmed().toLower().startsWith(QStringLiteral("courier"))) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    // The painter's unit is the twip, so the pixel size is the height in twips: 10 points at 20
    // twips each give 200. The lower limit of 1 is there because Qt refuses a pixel size of zero
    // or less.
    f.setPixelSize(std::max(1, int(std::lround(size_points * Twips_Per_Point))));
    f.setBold(bold);
    // Kerning would break the even advances, and hinting would make widths depend on the
    // resolution, so that measured text no longer matched printed text.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// ------------------------------------------------------------ the device

Printer_Device::~Printer_Device() = default;

// Any value other than landscape counts as portrait.
void Printer_Device::Set_Orientation(int o) {
    orientation_ = (o == Orientation_Landscape) ? Orientation_Landscape : Orientation_Portrait;
}

// A width of zero or less turns the fitting off, and a height counts only together with a width.
// An open job takes the new scale at once, for what is drawn from here on.
void Printer_Device::Set_Layout_Width(double twips, double height_twips) {
    layout_width_ = twips > 0 ? twips : 0;
    layout_height_ = layout_width_ > 0 && height_twips > 0 ? height_twips : 0;
    if (open_) Scale_Changed();
}

// The factor only shrinks, never enlarges. With a printable area of 11520 by 15120 twips, a layout
// 12800 wide gives 0.9. A layout height of 18000 would still take 16200 at that scale, so the
// height decides and the result is 15120 / 18000 = 0.84.
double Printer_Device::Page_Scale() const {
    const QSizeF printable = Page_Size();
    double scale = 1.0;
    if (layout_width_ > 0 && printable.width() > 0 && printable.width() < layout_width_)
        scale = printable.width() / layout_width_;
    if (layout_height_ > 0 && printable.height() > 0 && printable.height() < layout_height_ * scale)
        scale = printable.height() / layout_height_;
    return scale;
}

double Printer_Device::TextWidth(const QString& text) const {
    return QFontMetricsF(Current_Font()).horizontalAdvance(text);
}

double Printer_Device::TextHeight(const QString& text) const {
    const QFontMetricsF m(Current_Font());
    // One line more than there are line breaks, so an empty text still has the height of one line.
    const int lines = std::max<qsizetype>(1, text.count(QChar('\n')) + 1);
    return m.height() * lines;
}

// Does nothing when a job is already open. The job counts as open only after Do_Start succeeds, so
// after a refusal the next drawing call tries again.
bool Printer_Device::Start_Doc() {
    if (open_) return true;
    last_error_.clear();
    QString error;
    if (!Do_Start(error)) {
        last_error_ = error.isEmpty() ? QStringLiteral("The printer could not be started") : error;
        return false;
    }
    open_ = true;
    page_ = 1;
    CurrentX = 0;
    CurrentY = 0;
    return true;
}

// Lets drawing calls begin a job without Start_Doc. A refused start is raised as error 482 with
// its reason, so closing the PDF dialog gives "Printer error: cancelled".
void Printer_Device::Ensure_Open() {
    if (!open_ && !Start_Doc()) Raise(482, QStringLiteral("Printer error: ") + last_error_);
}

void Printer_Device::Print(const QString& text) {
    Ensure_Open();
    const QFont f = Current_Font();
    // An empty text draws nothing but still moves down one line.
    if (!text.isEmpty()) Do_Text(text, CurrentX, CurrentY, f);
    CurrentX = 0;
    CurrentY += QFontMetricsF(f).height();
}

void Printer_Device::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    Ensure_Open();
    Do_Line(x1, y1, x2, y2, colour, std::max(1, DrawWidth));
    CurrentX = x2;
    CurrentY = y2;
}

void Printer_Device::Paint_Picture(const QImage& picture, double x, double y) {
    Paint_Picture(picture, x, y, picture.width() * Twips_Per_Picture_Pixel, picture.height() * Twips_Per_Picture_Pixel);
}

// The job is opened before the picture is checked, so even an empty picture starts one.
void Printer_Device::Paint_Picture(const QImage& picture, double x, double y, double width, double height) {
    Ensure_Open();
    if (picture.isNull() || width <= 0 || height <= 0) return;
    Do_Picture(picture, x, y, width, height);
}

// Without an open job this starts one first, which leaves its page 1 blank.
void Printer_Device::New_Page() {
    Ensure_Open();
    Do_New_Page();
    ++page_;
    CurrentX = 0;
    CurrentY = 0;
}

void Printer_Device::Close_Job() {
    open_ = false;
    CurrentX = 0;
    CurrentY = 0;
}

// Ending when no job is open counts as success. The state is closed before Do_End runs, so a
// failed end does not leave a half-open job behind, and the next drawing call starts a new one.
bool Printer_Device::End_Doc() {
    if (!open_) return true;
    Close_Job();
    QString error;
    if (!Do_End(error)) {
        last_error_ = error;
        return false;
    }
    Tell_Shown();
    return true;
}

// Abandons the open job without reporting an error; with no job open it does nothing.
void Printer_Device::Kill_Doc() {
    if (!open_) return;
    Close_Job();
    Do_Kill();
}

// ------------------------------------------------------------ QPrinter-backed

static int& Printers_Answer() {
    // -1 means that the system is asked; a value of 0 or more replaces its answer, and only 1 then
    // means that printers exist.
    static int answer = -1;
    return answer;
}

bool Printers_Available() {
    if (Printers_Answer() >= 0) return Printers_Answer() == 1;
    return !QPrinterInfo::availablePrinters().isEmpty();
}

void Set_Printers_Available_For_Test(int answer) { Printers_Answer() = answer; }

// The page of a PDF job: US Letter with a quarter inch kept free at every edge, as
// a printer keeps it outside its printable area. The program lays its pages out
// from the printable area's corner; a report page wider or longer than the area
// is scaled down to fit into it (Page_Scale).
static constexpr double Pdf_Margin_Inches = 0.25;
// Letter is 8.5 by 11 inches, so the printable area is 8 by 10.5 inches in portrait and 10.5 by 8
// in landscape.
static QPageLayout Pdf_Layout(int orientation) {
    const double m = Pdf_Margin_Inches;
    return QPageLayout(QPageSize(QPageSize::Letter),
                       orientation == Orientation_Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(m, m, m, m), QPageLayout::Inch);
}

Qt_Printer::Qt_Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

Qt_Printer::Qt_Printer(const QString& pdf_path) : Qt_Printer() { fixed_pdf_ = pdf_path; }

// An open job has to be dropped here, because once the base destructor runs, a virtual call no
// longer reaches this class's Do_Kill.
Qt_Printer::~Qt_Printer() {
    if (Job_Open()) Kill_Doc();
}

// A job becomes a PDF when a path was fixed at construction, when there is no printer, or when the
// printer set-up chose PDF output.
bool Qt_Printer::Goes_To_Pdf() const {
    return !fixed_pdf_.isEmpty() || !Printers_Available() || printer_->outputFormat() == QPrinter::PdfFormat;
}

QSizeF Qt_Printer::Page_Size() const {
    QPageLayout layout = Goes_To_Pdf() ? Pdf_Layout(Orientation()) : printer_->pageLayout();
    // Only the copy of the layout is turned, so asking for the size leaves the printer's own
    // settings alone.
    layout.setOrientation(Orientation() == Orientation_Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRectF r = layout.paintRect(QPageLayout::Inch);
    return QSizeF(r.width() * Twips_Per_Inch, r.height() * Twips_Per_Inch);
}

// Settles the target first, then builds the device, and opens the painter last. Each failure
// leaves a reason in error, which Start_Doc keeps as the last error.
bool Qt_Printer::Do_Start(QString& error) {
    pdf_target_.clear();
    if (Goes_To_Pdf()) {
        QString target = fixed_pdf_;
        if (target.isEmpty()) {
            // The file the printer set-up chose: its folder and name are offered.
            const QString chosen = printer_->outputFileName();
            const QString folder = chosen.isEmpty() ? App_Path() : QFileInfo(chosen).absolutePath();
            const QString suggested =
                chosen.isEmpty() ? QStringLiteral("TORVEL Print.pdf") : QFileInfo(chosen).fileName();
            auto name = Save_File_Dialog(QStringLiteral("Print to PDF File"), QStringLiteral("PDF Files (*.pdf)|*.pdf"),
                                         folder, suggested);
            if (!name) {
                error = QStringLiteral("cancelled");
                return false;
            }
            target = *name;  // a name typed without an ending has ".pdf" (the dialog's rule)
        }
        // A target that is no file the user may write is refused before the job
        // starts: nothing is laid out for a file that cannot be written.
        if (auto refused = Writable_Target(target)) {
            error = Not_Written_Text(target, *refused);
            return false;
        }
        // Kept until Do_End, which writes the finished document there. Until then the pages exist
        // only in the buffer, so an abandoned job leaves an existing file as it was.
        pdf_target_ = target;
        pdf_bytes_ = std::make_unique<QBuffer>();
        pdf_bytes_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(pdf_bytes_.get());
        pdf_->setResolution(Pdf_Resolution);
        pdf_->setCreator(QStringLiteral("TORVEL"));
        // The page layout has to be set before the painter begins, or the first page would not
        // have it.
        pdf_->setPageLayout(Pdf_Layout(Orientation()));
        device_ = pdf_.get();
    } else {
        printer_->setPageOrientation(Orientation() == Orientation_Landscape ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
        device_ = printer_.get();
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(device_)) {
        // The painter is not active here, so this only frees the objects made above and sends no
        // abort to the printer.
        Drop_Job();
        error = QStringLiteral("The printer could not be started");
        return false;
    }
    Scale_To_Twips();
    return true;
}

void Qt_Printer::Scale_To_Twips() {
    const double dots = device_ == pdf_.get() ? double(Pdf_Resolution) : double(printer_->resolution());
    painter_->resetTransform();
    const double k = dots / Twips_Per_Inch * Page_Scale();
    painter_->scale(k, k);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void Qt_Printer::Scale_Changed() {
    if (painter_) Scale_To_Twips();
}

// The writer goes before the buffer because it still writes to it while being destroyed. The
// QPrinter object stays for the next job; only the pointer to the device in use is cleared.
void Qt_Printer::Release_Job() {
    pdf_.reset();
    pdf_bytes_.reset();
    device_ = nullptr;
}

void Qt_Printer::Drop_Job() {
    if (painter_) {
        if (painter_->isActive()) {
            // The abort comes before end(), which would otherwise complete the job and let it go
            // out.
            if (device_ == printer_.get()) printer_->abort();
            painter_->end();
        }
        painter_.reset();
    }
    Release_Job();  // a PDF job was only in memory: nothing is written
}

void Qt_Printer::Do_Text(const QString& text, double x, double y, const QFont& font) {
    painter_->setFont(font);
    painter_->setPen(Qt::black);
    // y is the top of the line, whereas drawText takes the baseline, so the ascent is added.
    painter_->drawText(QPointF(x, y + QFontMetricsF(font).ascent()), text);
}

void Qt_Printer::Do_Line(double x1, double y1, double x2, double y2, const QColor& c, int width) {
    QPen pen(c);
    // With 1440 twips per inch a pen unit is 2.4 twips, so width 3 draws 7.2 twips wide, before
    // any page scale.
    pen.setWidthF(width * Twips_Per_Pen_Unit);
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Qt_Printer::Do_Picture(const QImage& picture, double x, double y, double w, double h) {
    painter_->drawImage(QRectF(x, y, w, h), picture);
}

void Qt_Printer::Do_New_Page() {
    const auto orient = Orientation() == Orientation_Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The writer applies an orientation to the page that newPage() opens next, so it must be set
    // before that call.
    if (device_ == pdf_.get()) pdf_->setPageOrientation(orient);
    device_->newPage();
    // A turned page has another printable area, which can change Page_Scale().
    Scale_To_Twips();
}

// The painter ends first, then the writer, and only then is the buffer complete. If the file
// cannot be written, the document is gone all the same and has to be printed again.
bool Qt_Printer::Do_End(QString& error) {
    const bool ok = painter_->end();
    if (!ok) {
        Drop_Job();
        error = QStringLiteral("The printer did not accept the job");
        return false;
    }
    painter_.reset();
    if (pdf_) {
        pdf_.reset();  // finishes the document into the buffer
        const QByteArray bytes = pdf_bytes_->data();
        pdf_bytes_.reset();
        device_ = nullptr;
        if (auto e = Write_File_Whole(pdf_target_, bytes)) {
            error = Not_Written_Text(pdf_target_, *e);
            return false;
        }
        return true;
    }
    Release_Job();
    return true;
}

void Qt_Printer::Do_Kill() { Drop_Job(); }

// ------------------------------------------------------------ recording

QSizeF Recording_Printer::Page_Size() const {
    return Orientation() == Orientation_Landscape ? Portrait_Page.transposed() : Portrait_Page;
}

// A non-empty Refuse_With makes the start fail with that text, which lets a test play a printer
// that refuses.
bool Recording_Printer::Do_Start(QString& error) {
    if (!Refuse_With.isEmpty()) {
        error = Refuse_With;
        return false;
    }
    ++Jobs_Started;
    // Remembers where this job begins in Items, so that Do_Kill can remove its output and keep
    // that of earlier jobs.
    job_start_ = Items.size();
    page_ = 1;
    return true;
}

void Recording_Printer::Do_Text(const QString& text, double x, double y, const QFont&) {
    Printed_Item it;
    it.kind = Printed_Item::Text;
    it.page = page_;
    it.x = x;
    it.y = y;
    it.text = text;
    // The name and size recorded are those the program asked for, not the installed family that
    // may stand in for it.
    it.font = FontName;
    it.size = FontSize;
    it.bold = FontBold;
    it.orientation = Orientation();
    Items.push_back(it);
}

void Recording_Printer::Do_Line(double x1, double y1, double x2, double y2, const QColor& c, int width) {
    Printed_Item it;
    it.kind = Printed_Item::Line;
    it.page = page_;
    it.x = x1;
    it.y = y1;
    it.x2 = x2;
    it.y2 = y2;
    it.colour = c;
    // The width is kept in pen units as passed, not converted to twips.
    it.width = width;
    it.orientation = Orientation();
    Items.push_back(it);
}

void Recording_Printer::Do_Picture(const QImage& picture, double x, double y, double w, double h) {
    Printed_Item it;
    it.kind = Printed_Item::Picture;
    it.page = page_;
    it.x = x;
    it.y = y;
    // x2 and y2 hold the opposite corner, not the size.
    it.x2 = x + w;
    it.y2 = y + h;
    it.picture_size = picture.size();
    it.orientation = Orientation();
    Items.push_back(it);
}

void Recording_Printer::Do_New_Page() {
    Printed_Item it;
    it.kind = Printed_Item::Page_Break;
    // The break carries the number of the page it closes; the count goes up afterwards.
    it.page = page_;
    it.orientation = Orientation();
    Items.push_back(it);
    ++page_;
}

bool Recording_Printer::Do_End(QString&) {
    Printed_Item it;
    it.kind = Printed_Item::End_Doc;
    it.page = page_;
    it.orientation = Orientation();
    Items.push_back(it);
    ++Jobs_Ended;
    return true;
}

// The start index is limited to the current length, in case Items has become shorter since the job
// began. The Kill_Doc entry is added after the removal, so it remains as the trace of the job.
void Recording_Printer::Do_Kill() {
    // Nothing of an abandoned job goes out.
    Items.erase(Items.begin() + std::ptrdiff_t(std::min(job_start_, Items.size())), Items.end());
    Printed_Item it;
    it.kind = Printed_Item::Kill_Doc;
    it.page = page_;
    Items.push_back(it);
}

// Page 0 selects all pages. Numbering starts again with each job, so page 2 collects the second
// page of every job recorded.
std::vector<Printed_Item> Recording_Printer::Texts(int page) const {
    std::vector<Printed_Item> out;
    for (const auto& it : Items)
        if (it.kind == Printed_Item::Text && (page == 0 || it.page == page)) out.push_back(it);
    return out;
}

std::vector<Printed_Item> Recording_Printer::Lines(int page) const {
    std::vector<Printed_Item> out;
    for (const auto& it : Items)
        if (it.kind == Printed_Item::Line && (page == 0 || it.page == page)) out.push_back(it);
    return out;
}

// Each break closes a page and each End_Doc closes the last one: two breaks and an end make three
// pages. The page still being drawn is not counted, and an abandoned job adds none because its
// breaks are removed.
int Recording_Printer::Page_Count() const {
    int n = 0;
    for (const auto& it : Items)
        if (it.kind == Printed_Item::Page_Break || it.kind == Printed_Item::End_Doc) ++n;
    return n;
}

// ------------------------------------------------------------ the program's printer

static Printer_Device*& Test_Printer() {
    static Printer_Device* p = nullptr;
    return p;
}

Qt_Printer& System_Printer() {
    // Allocated once and never deleted, so its destructor does not run during program exit, when
    // Qt may already be shut down.
    static Qt_Printer* p = new Qt_Printer();  // lives as long as the program
    return *p;
}

Printer_Device& Printer() {
    if (Test_Printer()) return *Test_Printer();
    return System_Printer();
}

// The pointer is not owned: the caller keeps the device alive while it is set and passes null to
// return to the system printer.
void Set_Test_Printer(Printer_Device* p) { Test_Printer() = p; }

}  // namespace rt
