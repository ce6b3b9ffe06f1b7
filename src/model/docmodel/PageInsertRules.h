#pragma once

class DocModel;

// What the page manager asks of a page model before it offers to insert
// pages. Kept beside the model classes rather than in them, so that the
// many files that see a model do not change with the page manager.
namespace PageInsertRules {

// Pages may be inserted and deleted through the page manager: multi-page
// models and the folds other than the two cards; never the base model,
// the single-page model or a special fold.
bool CanInsertPages(const DocModel& model);
// The number of pages the insert page proposes.
int GetDefaultInsertCount(const DocModel& model);
// Facing pages over double master pages.
bool HasDoubleMasters(const DocModel& model);

} // namespace PageInsertRules
