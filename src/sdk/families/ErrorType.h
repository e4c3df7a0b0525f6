#pragma once

namespace gd {

/// The results that the native side reports for purchases. The first three are also those of sharing.
struct ErrorType {
  static constexpr char RESULT_SUCCESS[] = "success";
  static constexpr char RESULT_FAILED[] = "failed";
  static constexpr char RESULT_CANCELED[] = "canceled";
  static constexpr char RESULT_NETWORK_ERROR[] = "network_error";
  static constexpr char RESULT_IAB_NOT_SETUP[] = "iab_not_setup_complete";
  static constexpr char RESULT_NOT_FEATURE_TYPE[] = "not_feature_type";
  static constexpr char RESULT_SKU_DETAIL_LIST_EMPTY[] = "skuDetailsList_is_empty";
  static constexpr char RESULT_GET_SKU_DETAILS_FAILED[] = "get_skuDetails_failed";
};

}  // namespace gd
