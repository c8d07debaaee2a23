// The families of jobs. Each has a file in this folder and a line in AllJobs.
#pragma once

#include "tools/assets/job.h"

namespace assets {

void AddEffectJob(JobList& jobs);
void AddFighterJobs(JobList& jobs);
void AddFontJob(JobList& jobs);
void AddScreenJobs(JobList& jobs);

}  // namespace assets
