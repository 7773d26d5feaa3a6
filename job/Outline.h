#pragma once
// The outline of a job: the source model with every file's procedures found, and nothing
// built. A project's outline is its own model; a single file or a text gets a model of one
// file holding the lines already read.

#include <memory>

namespace vellix {

class TSourceMgt;
struct TPrintJob;

// The analysed model of the job: the project's own (analysed in place, the job keeps it), or
// a new one-file model for a file or a text. Null for a job of no kind.
const TSourceMgt* OutlineModel(TPrintJob& job, std::unique_ptr<TSourceMgt>& holder);

} // namespace vellix
