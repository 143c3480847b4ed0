// formgen: the code it writes for a small form, the accessible tree it makes of it, and where it
// places each fault of a description.
#include "AccessibleTree.h"
#include "FormCode.h"
#include "PageCheck.h"

#include <gtest/gtest.h>

#include <string>

using namespace formgen;

namespace {

const char *const smallForm = R"(# a comment
object Form1: TForm1
  Caption = "Form \"1\""
  BorderStyle = bsNone
  Font.Name = "MS Sans Serif"
  Font.Height = -11
  object Pages: TPageControl
    Left = 1
    Top = 2
    Width = 3
    Height = 4
    Font.Color = clNavy
    Font.Style = [fsBold, fsItalic]
    ActivePage = Sheet2
    object Sheet1: TTabSheet
      Caption = "Ребус1"
      object Picture1: TImage
        Left = 0
        Top = 0
        Width = 10
        Height = 10
        Picture = puzzle1
        OnClick = Picture1Click
      end
      object Edit1: TEdit
      end
      object Label1: TLabel
      end
    end
    object Sheet2: TTabSheet
      Caption = "Ребус2"
      object Picture2: TImage
        Picture = puzzle2
      end
      object Edit2: TEdit
      end
    end
  end
end
)";

std::string codeOf(const std::string &text)
{
    return formCode(parseForm(text, "f.form"), "Unit1.h");
}

// Where the description fails: "line: message".
std::string faultOf(const std::string &text)
{
    try {
        codeOf(text);
    } catch (const FormError &error) {
        return std::to_string(error.line()) + ": " + error.what();
    }
    return "no fault";
}

} // namespace

TEST(FormCode, SetsEachPropertyThroughTheClassesApi)
{
    const std::string code = codeOf(smallForm);
    for (const char *expected : {
             "#include \"Unit1.h\"",
             "TForm1::TForm1()\n",
             "    SetName(u\"Form1\");",
             "    SetCaption(u\"Form \\\"1\\\"\");",
             "    SetBorderStyle(TForm::bsNone);",
             "    SetFont({.Name = u\"MS Sans Serif\", .Height = -11});",
             "    Pages = new TPageControl(this);",
             "    Pages->SetBounds(1, 2, 3, 4);",
             "    Pages->SetFont({.Color = TRgb{0, 0, 128}, .Style = fsBold | fsItalic});",
             "    Sheet1 = new TTabSheet(Pages);",
             "    Sheet1->SetCaption(u\"Ребус1\");",
             "    Picture1 = new TImage(Sheet1);",
             "    Picture1->SetPicture(u\"puzzle1\");",
             "    Picture1->OnClick = bindEvent(this, &TForm1::Picture1Click);",
             "#line 14 \"f.form\"\n    Pages->SetActivePage(Sheet2);",
         })
        EXPECT_NE(code.find(expected), std::string::npos) << expected << "\nin:\n" << code;
    // The page is chosen once the pages exist, and the form scales itself last.
    EXPECT_GT(code.find("Pages->SetActivePage"), code.find("Sheet2 = new"));
    EXPECT_GT(code.rfind("Loaded();"), code.find("Pages->SetActivePage"));
}

TEST(FormCode, PlacesEachFaultOnItsLine)
{
    const struct {
        const char *text;
        const char *fault;
    } cases[] = {
        {"", "0: no object in the file"},
        {"Caption = \"x\"\n", "1: a property outside any object"},
        {"object Form1: TForm1\n", "1: object Form1 has no \"end\""},
        {"object Form1: TForm1\nend\nend\n", "3: \"end\" without an open object"},
        {"object Form1: TForm1\nend\nobject Form2: TForm1\nend\n",
         "3: a second top-level object: the file describes one form"},
        {"object Form1 TForm1\nend\n", "1: expected : between the object's name and its class"},
        {"object Form1: TForm1\n  Caption \"x\"\nend\n", "2: expected = after the property name"},
        {"object Form1: TForm1\n  Caption = \"x\nend\n", "2: the text has no closing \""},
        {"object Form1: TForm1\n  Caption = \"a\\nb\"\nend\n",
         "2: only \\\" and \\\\ may follow a backslash in a text"},
        {"object Form1: TForm1\n  Left = 12px\nend\n",
         "2: a number must be whole and written in decimal digits"},
        {"object Form1: TForm1\n  Left = 1 2\nend\n", "2: unexpected text after the value"},
        {"object Form1: TForm1\n  Left = 1\n  Left = 2\nend\n", "3: property Left given twice"},
        {"object Form1: TForm1\n  Colour = clBtnFace\nend\n", "2: Form1: TForm has no property Colour"},
        {"object Form1: TForm1\n  Left = \"1\"\nend\n", "2: Left takes a whole number"},
        {"object Form1: TForm1\n  BorderStyle = bsDialog\nend\n",
         "2: BorderStyle is one of bsNone, bsSizeable, not bsDialog"},
        {"object Form1: TForm1\n  object B: TCheckBox\n  end\nend\n",
         "2: B: no such class of control: TCheckBox"},
        {"object Form1: TForm1\n  object S: TTabSheet\n  end\nend\n",
         "2: S: a TTabSheet belongs in a TPageControl"},
        {"object Form1: TForm1\n  object P: TPageControl\n    object L: TLabel\n    end\n  end\nend\n",
         "3: L: a TPageControl holds only TTabSheet pages"},
        {"object Form1: TForm1\n  object A: TLabel\n  end\n  object A: TLabel\n  end\nend\n",
         "4: a second object named A"},
        {"object Form1: TForm1\n  object L: TLabel\n    Left = 1\n    Top = 1\n    Width = 1\n  end\nend\n",
         "2: L: Left, Top, Width and Height go together; Height is missing"},
        {"object Form1: TForm1\n  object L: TLabel\n    Font.Color = navy\n  end\nend\n",
         "3: no such colour: navy"},
        {"object Form1: TForm1\n  object L: TLabel\n    Font.Style = [fsHeavy]\n  end\nend\n",
         "3: no such font style: fsHeavy"},
        {"object Form1: TForm1\n  object P: TPageControl\n    ActivePage = Q\n  end\nend\n",
         "3: ActivePage: Q is not a page of P"},
        {"object Form1: TForm1\n  object B: TButton\n    OnClick = \"Go\"\n  end\nend\n",
         "3: OnClick takes the name of a handler method"},
        {"object Form1: Form1\nend\n", "1: the form's class must be named T...: Form1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(faultOf(c.text), c.fault) << c.text;
}

TEST(FormCode, ReadsTheFileAsAWindowsEditorSavesIt)
{
    const std::string text = "\xEF\xBB\xBFobject Form1: TForm1\r\n  Caption = \"Ф\"\r\nend\r\n";
    EXPECT_NE(codeOf(text).find("    SetCaption(u\"Ф\");"), std::string::npos);
}

TEST(FormCode, FaultsNameTheFileAndLine)
{
    try {
        parseForm("object Form1: TForm1\n  Left = -\nend\n", "ui/Unit1.form");
        FAIL() << "no fault";
    } catch (const FormError &error) {
        EXPECT_EQ(error.where(), "ui/Unit1.form:2: expected digits after -");
    }
}

TEST(FormCode, PropertyTextGivesColoursAsRgb)
{
    const Form form = parseForm(smallForm, "f.form");
    EXPECT_EQ(propertyText(form, "Pages", "Font.Color"), "rgb(0,0,128)");
    EXPECT_EQ(propertyText(form, "Sheet1", "Caption"), "Ребус1");
    EXPECT_THROW(propertyText(form, "Sheet1", "Font.Color"), FormError);
    EXPECT_THROW(propertyText(form, "Nobody", "Caption"), FormError);
    // A control by its class in its parent, where it is the only one.
    EXPECT_EQ(propertyText(form, "Sheet2/TImage", "Picture"), "puzzle2");
    EXPECT_EQ(propertyText(form, "Sheet1/TImage", "Left"), "0");
    EXPECT_THROW(propertyText(form, "Sheet2/TLabel", "Caption"), FormError);
    EXPECT_THROW(propertyText(form, "Nobody/TImage", "Left"), FormError);
}

// The class's members: each control's field in the order of the file, then each handler once,
// with the parameters of its event.
TEST(FormCode, MembersFollowTheForm)
{
    const char *const form = R"(object Form1: TForm1
  object Picture: TImage
    OnMouseDown = PictureDown
    OnMouseMove = PictureMove
    OnClick = Clicked
  end
  object Pages: TPageControl
    object Sheet1: TTabSheet
      object Button: TBitBtn
        OnClick = Clicked
      end
    end
  end
end
)";
    EXPECT_EQ(membersCode(parseForm(form, "f.form")),
              "// Made by formgen from f.form; edit that file, not this one.\n"
              "// The members of TForm1 that its form names, included in the body of the class.\n"
              "    TImage *Picture = nullptr;\n"
              "    TPageControl *Pages = nullptr;\n"
              "    TTabSheet *Sheet1 = nullptr;\n"
              "    TBitBtn *Button = nullptr;\n"
              "\n"
              "    void PictureDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);\n"
              "    void PictureMove(TObject *Sender, TShiftState Shift, int X, int Y);\n"
              "    void Clicked(TObject *Sender);\n");
    const char *const twoKinds = "object Form1: TForm1\n  object Picture: TImage\n"
                                 "    OnClick = Handler\n    OnMouseMove = Handler\n  end\nend\n";
    EXPECT_THROW(membersCode(parseForm(twoKinds, "f.form")), FormError);
}

TEST(PageCheck, PagesFollowThePuzzleTable)
{
    const Form form = parseForm(smallForm, "f.form");
    const std::string row1 = "REBUS_PUZZLE(1, u\"Ребус1\", u\"а\", ResetScore, puzzle1, 1, 1, 1, 1)\n";
    const std::string row2 = "REBUS_PUZZLE(2, u\"Ребус2\", u\"б\", KeepScore, puzzle2, 1, 1, 1, 1)\n";
    const auto fault = [&form](const std::string &table) -> std::string {
        try {
            checkPages(form, readPuzzleTable(table, "t.h"), "t.h");
        } catch (const FormError &error) {
            return error.where();
        }
        return "no fault";
    };
    // Page 2 has no verdict label; with one row too many or too few the counts differ.
    EXPECT_EQ(fault("// rows\n" + row1 + row2),
              "f.form:30: Sheet2: no TLabel Label2 on the page (puzzle 2, t.h:3)");
    const std::string otherPicture =
        "REBUS_PUZZLE(2, u\"Ребус2\", u\"б\", KeepScore, puzzle9, 1, 1, 1, 1)\n";
    EXPECT_EQ(fault(row1 + otherPicture),
              "f.form:30: Sheet2: no TImage shows the picture puzzle9 (puzzle 2, t.h:2)");
    EXPECT_EQ(fault(row1), "f.form:7: Pages has 2 pages, t.h 1 puzzles");
    EXPECT_EQ(fault(row1 + row2 + "REBUS_PUZZLE(3, u\"Ребус3\", u\"в\", KeepScore, p3, 1, 1, 1, 1)\n"),
              "f.form:7: Pages has 2 pages, t.h 3 puzzles");
    const std::string renamed = "REBUS_PUZZLE(1, u\"Загадка\", u\"а\", ResetScore, puzzle1, 1, 1, 1, 1)\n";
    EXPECT_EQ(fault(renamed + row2),
              "f.form:15: Sheet1: the caption is \"Ребус1\", not \"Загадка\" (puzzle 1, t.h:1)");
    EXPECT_THROW(readPuzzleTable(row2, "t.h"), FormError); // numbered out of order
    EXPECT_THROW(readPuzzleTable("REBUS_PUZZLE(1, Ребус1)\n", "t.h"), FormError);
}

TEST(PageCheck, PuzzleRowsReadFieldByField)
{
    // Spacing is free; the fields after the picture are not read.
    const auto rows = readPuzzleTable(
        "REBUS_PUZZLE( 1 ,u\"Ребус1\" ,  u\"а\",ResetScore,\tpuzzle_1 , 1, 1, 1, 1 )  \n", "t.h");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_EQ(rows[0].caption, "Ребус1");
    EXPECT_EQ(rows[0].picture, "puzzle_1");

    for (const char *row : {
             "REBUS_PUZZLE(1, u\"Ребус1\", u\"а\", ResetScore, puzzle1, 1, 1, 1, 1\n", // no ")"
             "REBUS_PUZZLE(1, u\"Ребус1\", u\"а\", ResetScore, puzzle1)\n", // nothing after
             "REBUS_PUZZLE(1, \"Ребус1\", u\"а\", ResetScore, puzzle1, 1)\n", // not u"..."
             "REBUS_PUZZLE(1, u\"Ребус1, u\"а, ResetScore, puzzle1, 1)\n", // quotes astray
             "REBUS_PUZZLE(1, u\"Ребус1\", u\"а\", Reset-Score, puzzle1, 1)\n",
             "REBUS_PUZZLE(one, u\"Ребус1\", u\"а\", ResetScore, puzzle1, 1)\n",
             "REBUS_PUZZLE(99999999999, u\"Ребус1\", u\"а\", ResetScore, puzzle1, 1)\n",
         }) {
        try {
            readPuzzleTable(row, "t.h");
            ADD_FAILURE() << "read: " << row;
        } catch (const FormError &error) {
            EXPECT_TRUE(error.where().starts_with("t.h:1: a puzzle row that does not read"))
                << error.where();
        }
    }
}

// The pattern's page rows made concrete for each page, in the form's order; a control that no row
// places and a row that places nothing are faults, so that the tree cannot silently lose either.
TEST(AccessibleTree, PageRowsFollowThePages)
{
    const Form form = parseForm(smallForm, "f.form");
    const std::string pageRows = "*\ttab\tPageTab\t{caption}\n"
                                 "*\tTTabSheet\tPane\t{caption}\n"
                                 "*\tTImage\tGraphic\tpicture of {caption}\n"
                                 "*\tTEdit\tEditableText\t{caption}\n";
    const std::string pattern = "# a comment\n-\tPages\tPageTabList\n\n" + pageRows +
                                "*\tTLabel\tStaticText\t\r\n";
    EXPECT_EQ(accessibleTree(form, pattern, "p.tsv"),
              "# made by formgen from p.tsv and f.form\n"
              "# page\tcontrol\trole\tname\n"
              "-\tPages\tPageTabList\t\n"
              "Ребус1\ttab\tPageTab\tРебус1\n"
              "Ребус1\tSheet1\tPane\tРебус1\n"
              "Ребус1\tPicture1\tGraphic\tpicture of Ребус1\n"
              "Ребус1\tEdit1\tEditableText\tРебус1\n"
              "Ребус1\tLabel1\tStaticText\t\n"
              "Ребус2\ttab\tPageTab\tРебус2\n"
              "Ребус2\tSheet2\tPane\tРебус2\n"
              "Ребус2\tPicture2\tGraphic\tpicture of Ребус2\n"
              "Ребус2\tEdit2\tEditableText\tРебус2\n");

    const auto fault = [&form](const std::string &pattern) -> std::string {
        try {
            accessibleTree(form, pattern, "p.tsv");
        } catch (const FormError &error) {
            return error.where();
        }
        return "no fault";
    };
    const struct {
        std::string pattern, fault;
    } cases[] = {
        {pageRows, "f.form:27: Label1: no row of p.tsv gives the role of a TLabel"},
        {pageRows + "*\tTLabel\tStaticText\n*\tTButton\tPushButton\tOK\n",
         "p.tsv:6: no TButton on any page of f.form"},
        {pageRows + "*\tTLabel\tStaticText\n*\tTEdit\tPushButton\n", "p.tsv:6: a second row for TEdit"},
        {"Ребус1\tEdit1\tEditableText\tРебус1\n", "p.tsv:1: the page is \"Ребус1\", not - or *"},
        {"-\tPages\n", "p.tsv:1: a row that does not read as page, control, role[, name]"},
        {"-\tPages\tPageTabList\t\textra\n",
         "p.tsv:1: a row that does not read as page, control, role[, name]"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fault(c.pattern), c.fault) << c.pattern;
}
