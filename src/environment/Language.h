/*
 * Holds the upper-case codes that the choice of language compares with and falls back on; they
 * also name files, "EN" giving "LEN", so a changed value changes which file is loaded.
 */
#pragma once

namespace RQFrame {

/// The language codes.
struct Language {
  static constexpr char ZH[] = "ZH";
  static constexpr char EN[] = "EN";
  static constexpr char TW[] = "TW";
  static constexpr char FR[] = "FR";
  static constexpr char PT[] = "PT";
  static constexpr char DE[] = "DE";
  static constexpr char ES[] = "ES";
  static constexpr char TH[] = "TH";
  static constexpr char ID[] = "ID";
  static constexpr char VI[] = "VI";
  static constexpr char NO[] = "NO";
  static constexpr char RO[] = "RO";
  static constexpr char MY[] = "MY";
  static constexpr char IT[] = "IT";
  static constexpr char PL[] = "PL";
};

}  // namespace RQFrame
