#include "ConversionJob.h"

tavrel::ConversionResult runConversionEngine(const ConversionJob& job,
                                             std::shared_ptr<tavrel::ConversionControl> control,
                                             const std::function<void(double)>& progress,
                                             tavrel::CancellationToken token)
{
    tavrel::AudioConversion::ConversionOptions options;
    options.quality = job.quality;
    options.noiseReduction = job.noiseReduction;
    options.voiceEnhancement = job.voiceEnhancement;
    options.clickRepair = job.plan ? &*job.plan : nullptr;
    return tavrel::AudioConversion::convert(job.input, job.output, options, std::move(control), progress,
                                            std::move(token));
}
