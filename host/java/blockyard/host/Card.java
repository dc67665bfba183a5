package blockyard.host;

import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.Consumer;

/** A card in front of the game that swallows all input, where a phone would show a page or a video of its own. */
public final class Card {
    /** Hears once that the card has gone, on the thread that closed it. */
    public interface Listener {
        /** {@code ranOut} is true when the card stayed for all its seconds. */
        void closed(boolean ranOut);
    }

    /** Draws cards. It is called from any thread, and reports back through {@link Card#close}. */
    public interface View extends Consumer<Card> {}

    /** A card without a time stays until its button or the back key is pressed. */
    public static final float UNTIMED = 0;

    private static volatile View view = card -> card.close(false);

    final String title;
    final String text;
    final String button;
    final float seconds;
    private final Listener listener;
    private final AtomicBoolean closed = new AtomicBoolean();

    /** A timed card shows a bar that fills, and closes by itself; its button closes it early. */
    public Card(String title, String text, String button, float seconds, Listener listener) {
        this.title = title;
        this.text = text;
        this.button = button;
        this.seconds = seconds;
        this.listener = listener;
    }

    /** Until there is a view, every card closes at once. */
    public static void setView(View newView) {
        view = newView;
    }

    /** Takes the place of the card that is showing, which counts as closed early. */
    public void show() {
        view.accept(this);
    }

    public void close(boolean ranOut) {
        if (closed.compareAndSet(false, true)) {
            listener.closed(ranOut);
        }
    }
}
