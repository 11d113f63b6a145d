// Sentences that many windows say, spelled once.
#pragma once

namespace phrase {

inline constexpr char saved[] = "자료가 저장되었습니다.";
inline constexpr char notSaved[] = "수정된 내용이 없거나, 자료저장을 실패하였습니다.";
inline constexpr char mayNotEdit[] = "내역을 수정할 권한이 없습니다.";
inline constexpr char changedMeanwhile[] =
    "자료를 불러온 뒤 다른 PC에서 이 자료가 변경되었습니다.\r\n\r\n입력한 내용으로 덮어쓰시겠습니까?\r\n"
    "(아니오: 다른 PC에서 변경한 내용을 불러옵니다.)";
// The till's, whose box gives 예 the focus: there 예 keeps the other PC's change.
inline constexpr char changedMeanwhileLoadTheirs[] =
    "자료를 불러온 뒤 다른 PC에서 이 자료가 변경되었습니다.\r\n\r\n다른 PC에서 변경한 내용을 불러오시겠습니까?\r\n"
    "(아니오: 입력한 내용으로 덮어씁니다.)";
inline constexpr char deletedMeanwhile[] = "자료를 불러온 뒤 다른 PC에서 이 자료가 삭제되어 저장할 수 없습니다.";

inline constexpr char reallyDelete[] = "선택된 자료를 정말로 삭제 하시겠습니까?";
inline constexpr char deleted[] = "자료를 삭제하였습니다.";
inline constexpr char deletionFailed[] = "자료를 삭제하는 중 오류가 발생했거나, 이미 삭제되었습니다.";
inline constexpr char mayNotDelete[] = "내역을 삭제할 권한이 없습니다.";

inline constexpr char nothingFound[] = "해당되는 검색결과가 없습니다.";
inline constexpr char chooseFromList[] = "리스트에서 자료를 선택하세요.";

inline constexpr char enterUserId[] = "사용자 ID를 입력하세요.";
inline constexpr char mayNotSell[] = "판매자 권한이 없습니다.";

} // namespace phrase
