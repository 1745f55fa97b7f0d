/*
 * Unhinted tiles finish by value, so equal ones can trade cells.
 */
#include "puzzle/board/num_data.h"

#include "puzzle/board/cell_data.h"

namespace sumweave {

bool NumData::IsFinished() const { return m_IsHint || (m_NowCell && m_NowCell->Value() == m_Value); }

}  // namespace sumweave
