// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "report/StyleSheet.h"

#include <gtest/gtest.h>

TEST(TStyleSheet, DeclarationsAreNormalised)
{
    // Each case pairs the declarations given with the single entry that Styles() must store: the
    // selector, then each declaration as "name: value", all joined by tabs.
    const struct {
        const char* data;
        const char* entree;
    } cases[] = {
        {"font-weight:bold; background-color: #92D050", "TD.OK\tfont-weight: bold\tbackground-color: #92D050"},
        {"font-weight : bold;background-color:#92D050;", "TD.OK\tfont-weight: bold\tbackground-color: #92D050"},
        {"a:1;;b:2;", "TD.OK\ta: 1\tb: 2"},
        {" \t;  ; a:1 ;\r\n", "TD.OK\ta: 1"},
        {"nom-seul; :sans-nom; c:3", "TD.OK\tnom-seul: \tc: 3"},
        {"url: a:b", "TD.OK\turl: a:b"},
        {"", "TD.OK"},
    };
    // Empty declarations and blanks around names and values are dropped, a declaration with no
    // name is dropped while a name with no value is kept, and only the first colon separates the
    // name from the value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        TStyleSheet styles;
        styles.AjouterStyle(QStringLiteral("TD.OK"), QString::fromUtf8(c.data));
        ASSERT_EQ(styles.Styles().size(), 1);
        EXPECT_EQ(styles.Styles().front(), QString::fromUtf8(c.entree));
    }
}

TEST(TStyleSheet, FirstDefinitionOfASelectorStays)
{
    TStyleSheet styles;
    // A second definition of the same selector is ignored, so TD.OK keeps bold and never gets red.
    styles.AjouterStyle(QStringLiteral("TD.OK"), QStringLiteral("font-weight:bold"));
    styles.AjouterStyle(QStringLiteral("TD.OK"), QStringLiteral("color: red"));
    // A selector that merely begins like another one is a different selector.
    styles.AjouterStyle(QStringLiteral("TD"), QStringLiteral("color: blue"));
    // Selectors are compared case-sensitively, so td.ok is a new selector.
    styles.AjouterStyle(QStringLiteral("td.ok"), QStringLiteral("color: green"));
    // Rules are written in the order they were first added, each on its own CRLF line inside one
    // style element.
    EXPECT_EQ(styles.HTML(), QStringLiteral("<style type=\"text/css\">\r\n"
                                            "TD.OK { font-weight: bold }\r\n"
                                            "TD { color: blue }\r\n"
                                            "td.ok { color: green }\r\n"
                                            "</style>\r\n"));
    // InitStyles empties the sheet, leaving only the style element's opening and closing lines.
    styles.InitStyles();
    EXPECT_TRUE(styles.Styles().isEmpty());
    EXPECT_EQ(styles.HTML(), QStringLiteral("<style type=\"text/css\">\r\n</style>\r\n"));
}

TEST(TStyleSheet, HtmlWritesOneLinePerRule)
{
    TStyleSheet styles;
    styles.AjouterStyle(QStringLiteral("TD.NOK"), QStringLiteral("font-weight:bold; background-color: #FF99CC"));
    styles.AjouterStyle(QStringLiteral("P"), QStringLiteral("margin:"));
    styles.AjouterStyle(QStringLiteral("HR"), {});
    // The declarations of one rule are joined by "; ".
    EXPECT_EQ(styles.HTML(), QStringLiteral("<style type=\"text/css\">\r\n"
                                            "TD.NOK { font-weight: bold; background-color: #FF99CC }\r\n"
                                            "P { margin: }\r\n"
                                            "HR }\r\n"
                                            "</style>\r\n"));
}
