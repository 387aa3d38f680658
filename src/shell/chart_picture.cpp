/*
 * Draws the open document's chart aside, recording its drawing calls, and turns the record into
 * SVG text, or into an empty string when no chart can be had.
 */
#include "shell/chart_picture.h"

#include "core/menu_state.h"
#include "platform/graphics/drawing_record.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/graphics_aside.h"
#include "platform/vector/svg_writer.h"
#include "plot/draw_chart.h"
#include "plot/formula_check.h"

std::string openChartSvg(PictureColours colours, PageSize size) {
    if (menu.page == MenuPage::StartPage || firstFaultyFormulaCurve() != 0) return {};
    static DrawingRecord record;
    Surface chart;
    {
        const GraphicsAside aside;
        // As the chart command finds them on the document page: centred text, thin
        // solid lines.
        settextjustify(CENTER_TEXT, CENTER_TEXT);
        setlinestyle(0, 0, 0);
        startDrawingRecord(record);
        paintChart();
        stopDrawingRecord();
        // Copied while the aside still lasts, because the palette is worked out from the chart's
        // screen after the block has ended.
        chart = screenSurface();
    }
    if (record.overflowed) return {};
    return svgDocument(vectorPicture(record), pictureColours(chart, colours), size);
}
