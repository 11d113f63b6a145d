/*
 * Tests the editing functions of cStringBuilder and how its capacity follows the text in chunks of
 * 8192 characters.
 */
#include "common/string_builder.h"

#include "platform/system/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

TEST(StringBuilder, EditsItsText) {
    cStringBuilder builder;
    builder.Append(u"abcde");
    builder.Insert(1, u"XY");
    // The text goes from "aXYbcde" to "Ybcde". Insert and Remove count from 0, but Find counts
    // from 1 and returns 0 for no match.
    builder.Remove(0, 2);
    builder.AppendNL(u"!");
    EXPECT_EQ(builder.toString(), "Ybcde!\r\n");
    EXPECT_EQ(builder.Find(u"y"), 0);
    EXPECT_EQ(builder.Find(u"y", 0, Qt::CaseInsensitive), 1);
    EXPECT_EQ(builder.Find(u"b", 3), 0);
    // The text has eight characters by now, so position 9 lies beyond its end and removing two
    // from 7 would run past it.
    EXPECT_THROW(builder.Insert(9, u"x"), Error);
    EXPECT_THROW(builder.Remove(7, 2), Error);
    EXPECT_THROW(builder.SetChunkSize(0), Error);
}

TEST(StringBuilder, GrowsAndShrinksInWholeChunks) {
    cStringBuilder builder;
    builder.Append(QString(20000, u'x'));
    EXPECT_EQ(builder.Capacity(), 24576);
    // A shorter text keeps the three chunks until HeapMinimize is called, whereas an empty one
    // gives up everything at once.
    builder.TheString(u"0123456789");
    EXPECT_EQ(builder.Capacity(), 24576);
    builder.HeapMinimize();
    EXPECT_EQ(builder.Capacity(), 8192);
    EXPECT_EQ(builder.toString(), "0123456789");
    builder.TheString(u"");
    EXPECT_EQ(builder.Capacity(), 0);
}
