/*
 * Checks the text masks of Formato: padding to a width without cutting longer text, zero-filled
 * integers, comma decimals, percentages, a leading space in place of a plus sign, and the column
 * that centres a title.
 */
#include <gtest/gtest.h>

#include "core/base/Formato.h"

TEST(Formato, Maschere)
{
    EXPECT_EQ(Formato::Chiocciole("7", 4), "   7");
    EXPECT_EQ(Formato::Chiocciole("12345", 4), "12345");
    EXPECT_EQ(Formato::ASinistra("ab", 4), "ab  ");
    EXPECT_EQ(Formato::Zeri(7, 2), "07");
    EXPECT_EQ(Formato::Zeri(123, 2), "123");
    // The integer part is zero-filled to the first count and the fraction rounded to the second,
    // so 2.04 gives 02,0 and 12.25 gives 12,3.
    EXPECT_EQ(Formato::Decimale(12.25, 2, 1), "12,3");
    EXPECT_EQ(Formato::Decimale(2.04, 2, 1), "02,0");
    EXPECT_EQ(Formato::Decimale(5, 3, 1), "005,0");
    EXPECT_EQ(Formato::Decimale(0.05, 1, 1), "0,1");
    EXPECT_EQ(Formato::Percentuale(0.1234), "12,34%");
    EXPECT_EQ(Formato::ConSegno(5), " 5");
    EXPECT_EQ(Formato::ConSegno(-5), "-5");
}

TEST(Formato, TitoloCentratoArrotondaAlPari)
{
    // The expected columns equal (80 − length) / 2, so a length of 10 gives 35.
    EXPECT_EQ(Formato::ColonnaCentrata(10), 35);   // 35
    EXPECT_EQ(Formato::ColonnaCentrata(73), 4);    // 3.5 -> 4
    EXPECT_EQ(Formato::ColonnaCentrata(75), 2);    // 2.5 -> 2
}
