#pragma once
// The number and text layouts the program's lists and reports use, with Italian
// conventions (decimal comma) whatever the system locale.
#include <string>

namespace Formato {

// Characters shown by a UTF-8 text (a multi-byte sequence counts as one).
int Caratteri(const std::string& testo);
// The first `caratteri` characters of a UTF-8 text (the whole text when it is shorter).
std::string PrimiCaratteri(const std::string& testo, int caratteri);
// A text as a list, a label or a message shows it: past `caratteri` characters it is cut
// there and ends with "…"; a text no longer than that is shown whole.
std::string Scorciato(const std::string& testo, int caratteri);
// "@@@@": right-aligned in `larghezza` characters with blanks on the left; a longer text is never cut.
std::string Chiocciole(const std::string& testo, int larghezza);
// Left-aligned, padded with blanks on the right; a longer text is never cut.
std::string ASinistra(const std::string& testo, int larghezza);
// "00", "000": a whole number with at least `cifre` digits.
std::string Zeri(long n, int cifre);
// "#0.0" (minIntere 1), "000.0" (minIntere 3), "00.0" (minIntere 2): rounded half away from zero,
// decimal comma.
std::string Decimale(double x, int minIntere, int decimali);
// "##0.00%": the value times 100 with two decimals and a percent sign.
std::string Percentuale(double x);
// A number with a leading blank, the place of the sign (" 12", "-3").
std::string ConSegno(long n);
// Text of `larghezza` characters centred the way the printed headings are.
int ColonnaCentrata(int lunghezzaTesto, int larghezzaRiga = 80);
// The number a list cell shows ("  12", "12,5 %", " -3", "+4"); NaN when it shows none
// ("12 / 30", "--", blank). Lists sort their numeric columns by it.
double NumeroDelTesto(const std::string& testo);

} // namespace Formato
