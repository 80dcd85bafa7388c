// The printer: positions in twips (1/1440 inch) from the top-left corner of the
// printable area, a current position that printing moves, a font given by name,
// size in points and bold flag, a pen width, lines, pictures, pages and the end
// of the document. One abstract printer with two implementations: the real one
// on QPrinter (the printer chosen in the printer set-up, or a PDF file the user
// names where the machine has no printer) and a recording one for tests, which
// logs every text with its position and font, every line, picture and page break.
//
// A print job is opened explicitly by Start_Doc: that is where the target is
// chosen (and where the user may still cancel), so a job that cannot start
// leaves no output at all. Kill_Doc abandons a job that has started, again
// without output. End_Doc hands a finished job over.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <Qt>
#include <memory>
#include <vector>

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace rt {

inline constexpr double Twips_Per_Inch = 1440.0;
inline constexpr double Twips_Per_Point = 20.0;
// Pictures are painted at their natural size: one screen pixel at 96 per inch.
inline constexpr double Twips_Per_Picture_Pixel = 15.0;

enum Print_Orientation : int { Orientation_Portrait = 1, Orientation_Landscape = 2 };

// The one fixed-pitch family that reports are shown and printed in: the first
// installed of the faces that stand in for Courier, else the system's fixed-pitch
// face, else any installed family, taking a family the system declares
// fixed-pitch over one that is not; either way every printable ASCII character
// of it has one advance. Resolved once per run.
QString Fixed_Pitch_Family();
// The same choice among the given installed families.
QString Fixed_Pitch_Family_Among(const QStringList& families);
// The installed font that stands in for a font name the program asks for:
// "Courier" (and "Courier New") the fixed-pitch family above, "Arial" and
// "Tahoma" a sans serif.
QString Installed_Font_Family(const QString& name);
// The font of the given name, size and weight with its size in twips (pixel size
// = points x 20), so that measuring and drawing work in twips directly.
QFont Twip_Font(const QString& name, double size_points, bool bold);

class Printer_Device {
public:
    virtual ~Printer_Device();

    // ---- state the program sets and reads
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Courier");
    double FontSize = 10;
    bool FontBold = false;
    int DrawWidth = 1;
    int Orientation() const { return orientation_; }
    // 1 portrait, 2 landscape; takes effect from the next page or job.
    void Set_Orientation(int o);
    // The page width in twips that the program lays its pages out on (0: none),
    // and optionally the height down to which it prints (0: not given). A
    // printable area narrower, or lower, than it scales the whole page down to
    // fit, so nothing at the right or the bottom edge is cut off.
    void Set_Layout_Width(double twips, double height_twips = 0);
    double Layout_Width() const { return layout_width_; }
    // What a twip of the layout measures on the page: 1, or less on a narrower page.
    double Page_Scale() const;

    // ---- measuring (the current font)
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;

    // ---- output; each starts a job first when none is open
    // Prints text with its top-left corner at the current position, then moves
    // to x = 0 and one line height down. Lines are never wrapped.
    void Print(const QString& text);
    // A line in the pen width; the current position becomes (x2, y2).
    void Line(double x1, double y1, double x2, double y2, const QColor& colour = Qt::black);
    // A picture at its natural size (one pixel 15 twips); the position is not moved.
    void Paint_Picture(const QImage& picture, double x, double y);
    // A picture scaled into the given box (twips); the position is not moved.
    void Paint_Picture(const QImage& picture, double x, double y, double width, double height);
    // Ends the page and starts the next one at (0, 0).
    void New_Page();
    // Ends the document and hands the job over; the position returns to (0, 0).
    // False (with Last_Error set) when the job could not be handed over.
    bool End_Doc();
    // Abandons the job: nothing of it is output.
    void Kill_Doc();

    // Opens a job; false (with Last_Error set) when none can be opened, for
    // example when the user cancels naming the output file. Nothing is output then.
    bool Start_Doc();
    bool Job_Open() const { return open_; }
    // Why the last Start_Doc failed: empty when it did not fail, "cancelled" when the user cancelled.
    QString Last_Error() const { return last_error_; }
    // The size of the printable area in twips at the current orientation.
    virtual QSizeF Page_Size() const = 0;
    // The pages of the open job so far (1 after Start_Doc).
    int Page() const { return page_; }

protected:
    QFont Current_Font() const { return Twip_Font(FontName, FontSize, FontBold); }
    virtual bool Do_Start(QString& error) = 0;
    virtual void Do_Text(const QString& text, double x, double y, const QFont& font) = 0;
    virtual void Do_Line(double x1, double y1, double x2, double y2, const QColor& c, int width) = 0;
    virtual void Do_Picture(const QImage& picture, double x, double y, double w, double h) = 0;
    virtual void Do_New_Page() = 0;
    virtual bool Do_End(QString& error) = 0;
    virtual void Do_Kill() = 0;
    // The page scale changed while a job is open.
    virtual void Scale_Changed() {}

private:
    void Ensure_Open();
    // No job is open any more and the position is back at (0, 0).
    void Close_Job();
    int orientation_ = Orientation_Portrait;
    double layout_width_ = 0;
    double layout_height_ = 0;
    bool open_ = false;
    int page_ = 0;
    QString last_error_;
};

// ------------------------------------------------------------ QPrinter-backed

// Prints on a QPrinter. Where the machine has no printer, or the set-up chose
// PDF output, each job asks for a PDF file name (save dialog); the file is
// written to a temporary file and renamed over the target when the job ends.
// A PDF page is US Letter with the margins of a printer's printable area, so a
// PDF printed at actual size loses nothing at its edges.
class Qt_Printer : public Printer_Device {
public:
    Qt_Printer();
    // A printer that writes every job straight to the given PDF file, no dialog.
    explicit Qt_Printer(const QString& pdf_path);
    ~Qt_Printer() override;

    QPrinter& Device() { return *printer_; }
    QSizeF Page_Size() const override;

protected:
    bool Do_Start(QString& error) override;
    void Do_Text(const QString& text, double x, double y, const QFont& font) override;
    void Do_Line(double x1, double y1, double x2, double y2, const QColor& c, int width) override;
    void Do_Picture(const QImage& picture, double x, double y, double w, double h) override;
    void Do_New_Page() override;
    bool Do_End(QString& error) override;
    void Do_Kill() override;
    void Scale_Changed() override;

private:
    bool Goes_To_Pdf() const;
    void Scale_To_Twips();
    void Release_Job();
    // Abandons whatever the open job holds: the printer is aborted, the painter
    // ended, the PDF in memory dropped. Every way a job ends without output.
    void Drop_Job();
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QPagedPaintDevice* device_ = nullptr;  // the printer or the PDF writer of the open job
    std::unique_ptr<QBuffer> pdf_bytes_;   // a PDF job is built in memory and written whole
    std::unique_ptr<QPdfWriter> pdf_;
    QString fixed_pdf_;   // set: every job goes to this file
    QString pdf_target_;  // the file of the open job when it is a PDF
};

// Whether the machine has a printer (the system's printer list is not empty).
// Tests may fix the answer.
bool Printers_Available();
void Set_Printers_Available_For_Test(int answer);  // -1 ask the system, 0 none, 1 some

// ------------------------------------------------------------ recording

struct Printed_Item {
    enum Kind { Text, Line, Picture, Page_Break, End_Doc, Kill_Doc } kind = Text;
    int page = 1;      // the page it is on (for a page break: the page it ends)
    double x = 0, y = 0;    // text: top-left corner; line: start; picture: top-left corner
    double x2 = 0, y2 = 0;  // line: end; picture: bottom-right corner
    QString text;
    QString font;      // the font name the program asked for
    double size = 0;
    bool bold = false;
    int width = 0;     // line: pen width
    QColor colour;
    int orientation = Orientation_Portrait;
    QSize picture_size;  // picture: its size in pixels
};

class Recording_Printer : public Printer_Device {
public:
    // The printable area: US Letter, no margins (12240 x 15840 twips portrait),
    // unless a test sets another portrait size.
    QSizeF Portrait_Page{12240, 15840};
    QSizeF Page_Size() const override;
    std::vector<Printed_Item> Items;
    int Jobs_Started = 0;
    int Jobs_Ended = 0;
    // When set, Start_Doc fails with this error (a printer that cannot start).
    QString Refuse_With;

    void Clear() { Items.clear(); Jobs_Started = Jobs_Ended = 0; }
    // The texts printed, in order, optionally of one page only.
    std::vector<Printed_Item> Texts(int page = 0) const;
    std::vector<Printed_Item> Lines(int page = 0) const;
    // Pages of the finished jobs (page breaks + 1 per ended job).
    int Page_Count() const;

protected:
    bool Do_Start(QString& error) override;
    void Do_Text(const QString& text, double x, double y, const QFont& font) override;
    void Do_Line(double x1, double y1, double x2, double y2, const QColor& c, int width) override;
    void Do_Picture(const QImage& picture, double x, double y, double w, double h) override;
    void Do_New_Page() override;
    bool Do_End(QString& error) override;
    void Do_Kill() override;

private:
    int page_ = 1;
    size_t job_start_ = 0;
};

// ------------------------------------------------------------ the program's printer

// The printer every print of the program uses: the test printer when one is set,
// else the one QPrinter-backed printer of the program.
Printer_Device& Printer();
// The program's QPrinter-backed printer (the printer set-up dialog configures it).
Qt_Printer& System_Printer();
// Sends every print to the given printer (a recorder in tests); nullptr restores.
void Set_Test_Printer(Printer_Device* p);

}  // namespace rt
