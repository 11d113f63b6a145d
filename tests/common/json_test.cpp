/*
 * Feeds ParseJson proper, sloppy and broken text and compares the value written back by JsonToStr
 * with the problems listed in g_sJsonErrors. A fault inside the text still gives a value with what
 * was read before it, while text that begins no value gives nothing. The error text is global, so
 * it has to be read before the next parse.
 */
#include "common/json.h"

#include "support/printers.h"

#include <gtest/gtest.h>

TEST(Json, ReadsLenientlyAndWritesBack) {
    // Of two equal keys the first value stays, and a misspelt boolean becomes false. A malformed
    // number ends the reading, so the 4 behind 1.2.3 is lost. The twenty-digit number exceeds 64
    // bits and must still keep all its digits.
    const struct {
        QString text, written, errors = {};
    } cases[] = {
        {R"({"ver": 2, "servers": [{"name": "a", "host": "b"}]})",
         R"({"ver": 2,"servers": [{"name": "a","host": "b"}]})"},
        {R"({'a': 'x"y', b:true, "first name": null, "c:d": false})",
         R"({"a": "x\"y","b": true,"firstname": null,"c:d": false})"},
        {R"(( /* x */ {"a": {}} ) rest)", R"({"a": {}})"},
        {"// note\n[1]", "[1]"},
        {R"(["\u0041", "\q", "C:\\DBS\n\u0001"])", R"(["A","q","C:\\DBS\n\u0001"])"},
        {"[1.5e2, -0.50, 25e-3, +007, 20261226103000123456]", "[150,-0.5,0.025,7,20261226103000123456]"},
        {R"({"a": 1, "a": 2})", R"({"a": 1})", "Duplicate key: a\r\n"},
        {R"({"a": "abc)", R"({"a": "abc"})", "Missing '}': {\"a\": \"abc\r\n"},
        {"[1, 1.2.3, 4]", "[1]", "Type mismatch: , 4]\r\n"},
        {"[1e99]", "[]", "Overflow: ]\r\n"},
        {"[tru]", "[false]", "Invalid Boolean at position 2 : tru]\r\n"},
    };
    for (const auto& [text, written, errors] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(JsonToStr(ParseJson(text).value()), written);
        EXPECT_EQ(g_sJsonErrors, errors);
    }
}

TEST(Json, GivesNothingForOtherText) {
    EXPECT_FALSE(ParseJson(""));
    EXPECT_FALSE(ParseJson("<html>"));
    EXPECT_EQ(g_sJsonErrors, "Invalid JSON");
}

TEST(Json, SurvivesHostileText) {
    // A million open brackets would exhaust the stack if the nesting were followed without a
    // bound. The key read before them must survive.
    const JsonValue deep = ParseJson(R"({"ver": 3, "x": )" + QString(1'000'000, u'[')).value();
    EXPECT_EQ(deep[u"ver"].text(), "3");
    EXPECT_TRUE(g_sJsonErrors.startsWith("Nesting too deep"));

    QString misspelt = "{";
    for (int i = 0; i < 5000; ++i)
        misspelt += QString("%1:t,").arg(i);
    EXPECT_TRUE(ParseJson(misspelt));
    // An error quotes the text after the fault, so 5000 faults in about 34,000 characters would
    // list many millions of characters if the quotes had no bound.
    EXPECT_LT(g_sJsonErrors.size(), 200'000);
}
