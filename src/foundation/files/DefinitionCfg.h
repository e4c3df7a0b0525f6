#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "foundation/Vocabulary.h"

namespace RQFrame {

/// The four kinds of file, told apart by their extensions. docs/formats.md describes each.
struct DefinitionCfg {
  /// The whole content is Tone-scrambled.
  static constexpr char Ext_ToneFile[] = ".tone";
  /// A log: a sequence of Tone blocks.
  static constexpr char Ext_MoneFile[] = ".mone";
  /// `FileHeaderSupport`, then the plain content.
  static constexpr char Ext_HoneFile[] = ".hone";
  /// The whole content is Ione-scrambled.
  static constexpr char Ext_IoneFile[] = ".ione";

  /// The folders of configuration and language files, below a storage or package root.
  static constexpr char Path_Cfg[] = "/cfg/";
  static constexpr char Path_Language[] = "/cfg/zone/";

  /// The Hone header. Readers skip it without looking.
  static constexpr std::array<uint8_t, 80> FileHeaderSupport = [] {
    std::array<uint8_t, 80> header{};
    for (size_t i = 0; i < header.size(); ++i) header[i] = "RQHONE01"[i % 8];
    return header;
  }();

  /// When false, the Tone scramble and `RQUtil::Encrypt` leave data as it is. The Ione scramble does not ask.
  static inline std::atomic<bool> EncryptSupport = true;
};

}  // namespace RQFrame
